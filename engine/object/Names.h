#pragma once
// Names that code and content share as strings: bus events, preference keys,
// scenes. Code spells each through a typed constant from its game's table
// (a misspelt constant does not compile); the table is also filled into the
// App's KnownNames when the game installs, so a name that data supplies is
// checked against the very same list.
//
//   namespace pt::toilet::events { inline constexpr EventName LoadLevel{"LoadLevel5"}; }
//   names.Add(kBusEventNames, events::kAll);
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Service.h"

namespace pt {

// One kind of shared name; its text is used in messages ("bus event").
struct NameKind {
  std::string_view name;
};

// A name of kind `Kind` spelt in code. Only built explicitly, so a plain string
// never passes for one where an API asks for this type.
template <const NameKind& Kind> struct NameConstant {
  std::string_view text;
  constexpr explicit NameConstant(std::string_view t) : text(t) {}
  constexpr std::string_view str() const { return text; }
  constexpr bool operator==(const NameConstant&) const = default;
};

// One name of a family, made at run time. It passes for a NameConstant as the
// argument of a call (the text lives until the call's end); keep the text,
// not the constant, to hold on to it.
template <const NameKind& Kind> struct MadeName {
  std::string text;
  operator NameConstant<Kind>() const { return NameConstant<Kind>{text}; }
};

// A family of names made of a fixed start and a number ("level_fail_" + 12).
template <const NameKind& Kind> struct NamePrefix {
  std::string_view text;
  constexpr explicit NamePrefix(std::string_view t) : text(t) {}
  MadeName<Kind> operator()(int n) const { return {std::string(text) + std::to_string(n)}; }
};

class KnownNames : public Service {
 public:
  void Add(const NameKind& kind, std::string name) { kinds_[std::string(kind.name)].names.insert(std::move(name)); }
  template <const NameKind& K, std::size_t N> void Add(const NameConstant<K> (&all)[N]) {
    for (auto& n : all) Add(K, std::string(n.text));
  }
  // Names of the kind made of `prefix` and a whole number.
  void AddPrefix(const NameKind& kind, std::string prefix) {
    kinds_[std::string(kind.name)].prefixes.push_back(std::move(prefix));
  }
  template <const NameKind& K, std::size_t N> void AddPrefixes(const NamePrefix<K> (&all)[N]) {
    for (auto& n : all) AddPrefix(K, std::string(n.text));
  }
  // Names answered by another part of the App (the scene table).
  void AddSource(const NameKind& kind, std::function<bool(std::string_view)> has,
                 std::function<std::vector<std::string>()> list) {
    auto& k = kinds_[std::string(kind.name)];
    k.sources.push_back({std::move(has), std::move(list)});
  }

  // Whether any game or module registered names of this kind.
  bool Knows(const NameKind& kind) const { return kinds_.count(std::string(kind.name)) != 0; }
  bool Has(const NameKind& kind, std::string_view name) const;
  // Every plain name of the kind, sorted (prefixes written "level_fail_<n>").
  std::vector<std::string> List(const NameKind& kind) const;

 private:
  struct Source {
    std::function<bool(std::string_view)> has;
    std::function<std::vector<std::string>()> list;
  };
  struct Kind {
    std::set<std::string, std::less<>> names;
    std::vector<std::string> prefixes;
    std::vector<Source> sources;
  };
  std::map<std::string, Kind, std::less<>> kinds_;
};

inline bool KnownNames::Has(const NameKind& kind, std::string_view name) const {
  auto it = kinds_.find(kind.name);
  if (it == kinds_.end()) return false;
  const Kind& k = it->second;
  if (k.names.count(name)) return true;
  for (auto& p : k.prefixes) {
    if (name.size() <= p.size() || name.substr(0, p.size()) != p) continue;
    std::string_view rest = name.substr(p.size());
    bool digits = true;
    for (char c : rest) digits = digits && c >= '0' && c <= '9';
    if (digits) return true;
  }
  for (auto& s : k.sources)
    if (s.has(name)) return true;
  return false;
}

inline std::vector<std::string> KnownNames::List(const NameKind& kind) const {
  std::vector<std::string> out;
  auto it = kinds_.find(kind.name);
  if (it == kinds_.end()) return out;
  std::set<std::string> all(it->second.names.begin(), it->second.names.end());
  for (auto& p : it->second.prefixes) all.insert(p + "<n>");
  for (auto& s : it->second.sources)
    for (auto& n : s.list()) all.insert(n);
  return {all.begin(), all.end()};
}

// The kinds the engine and the games share.
inline constexpr NameKind kSceneNames{"scene"};
inline constexpr NameKind kBusEventNames{"bus event"};
inline constexpr NameKind kPrefKeyNames{"preference key"};

}  // namespace pt
