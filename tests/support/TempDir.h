#pragma once
// A temporary folder for one test, removed afterwards, with helpers to write files.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace pt::test {

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "pt-test-XXXXXX").string();
    char* made = ::mkdtemp(tmpl.data());
    path_ = made ? made : tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  // Writes `text` to `rel` (folders created), returns the full path.
  std::string Write(const std::string& rel, const std::string& text) const {
    auto p = path_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  // Copies file `rel` of the folder `from` (the shipped content, say) to `rel` here.
  std::string CopyFrom(const std::filesystem::path& from, const std::string& rel) const {
    auto p = path_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::filesystem::copy_file(from / rel, p, std::filesystem::copy_options::overwrite_existing);
    return p.string();
  }

 private:
  std::filesystem::path path_;
};

}  // namespace pt::test
