// Star progression: the score of a win, recording wins, chapters opened by
// stars or by a paid unlock, and where Next and Skip may go.
#include "dog/profile/Chapters.h"
#include "tests/dogprofile/Fixture.h"

namespace pt::dog::test {
namespace {

// Targets t0 = 3, t1 = 2, t2 = 1: the sums are 1, 3 and 6; each one the ink
// exceeds (strictly) costs a star.
TEST(StarScore, InkAgainstTheRunningSumsFromTheLastTarget) {
  struct Case {
    float ink;
    int stars;
  } cases[] = {{0, 3}, {0.5f, 3}, {1, 3}, {1.01f, 2}, {3, 2}, {3.5f, 1}, {6, 1}, {6.5f, 0}, {100, 0}};
  for (const Case& c : cases) EXPECT_EQ(StarScore(c.ink, 3, 2, 1), c.stars) << c.ink;
  // The order matters: with t0 = 1, t2 = 3 the first sum is already 3.
  EXPECT_EQ(StarScore(2, 1, 2, 3), 3);
  EXPECT_EQ(StarScore(2, 3, 2, 1), 2);
}

TEST(Chapters, TenLevelsEach) {
  struct Case {
    int level, chapter;
    bool starts;
  } cases[] = {{1, 0, false}, {10, 0, false}, {11, 1, true}, {20, 1, false}, {21, 2, true}, {41, 4, true}, {50, 4, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(ChapterOf(c.level), c.chapter) << c.level;
    EXPECT_EQ(StartsChapter(c.level), c.starts) << c.level;
  }
  EXPECT_EQ(kChapterCount, 5);
}

TEST_F(DogProfile, AWorseWinKeepsTheStarsAndPaysAsAReplay) {
  user().Init();
  user().SetCurLevel(4);
  WinRecord first = user().RecordWin(3);
  EXPECT_TRUE(first.recorded && first.isNewLevel);
  EXPECT_EQ(user().CurLevel(), 5);
  EXPECT_EQ(user().BestLevel(), 5);
  EXPECT_EQ(user().TotalStar(), 3);
  user().SetCurLevel(4);
  WinRecord again = user().RecordWin(1);
  EXPECT_FALSE(again.isNewLevel);
  EXPECT_EQ(again.oldScore, 3);
  EXPECT_EQ(user().GetScoreLevel(4), 3);
  EXPECT_EQ(user().TotalStar(), 3);
  // One star on level 5, then the add-more-stars reward raises it to three.
  WinRecord low = user().RecordWin(1);
  EXPECT_TRUE(low.isNewLevel);
  EXPECT_EQ(user().TotalStar(), 4);
  user().RaiseLastWonToThreeStars();
  EXPECT_EQ(user().GetScoreLevel(5), 3);
  EXPECT_EQ(user().TotalStar(), 6);
  user().RaiseLastWonToThreeStars();
  EXPECT_EQ(user().TotalStar(), 6) << "already three";
  // Stored stars stay 0 to 3 and only on numbered levels.
  user().SetScoreLevel(7, 9);
  EXPECT_EQ(user().GetScoreLevel(7), 3);
  user().SetScoreLevel(51, 3);
  EXPECT_FALSE(prefs().HasKey(PrefKey{"score_lv_51"}));
  Start();
  user().Init();
  EXPECT_EQ(user().TotalStar(), 6);
}

TEST_F(DogProfile, ACustomLevelWinStoresNothing) {
  user().Init();
  user().SetCurLevel(3);
  user().SetCustomLevel(std::make_shared<CustomLevel>("mine"));
  WinRecord r = user().RecordWin(3);
  EXPECT_FALSE(r.recorded);
  EXPECT_EQ(user().CurLevel(), 3);
  EXPECT_EQ(user().GetScoreLevel(3), 0);
  EXPECT_EQ(user().TotalStar(), 0);
}

TEST_F(DogProfile, ChapterOpensWithTwentySevenStarsOrAPaidUnlock) {
  struct Case {
    const char* what;
    int stars;  // in levels 1 to 10, three a level from level 1 on
    bool paid;
    bool open;
  } cases[] = {
      {"26 stars", 26, false, false},
      {"27 stars", 27, false, true},
      {"30 stars", 30, false, true},
      {"no stars, paid", 0, true, true},
  };
  for (const Case& c : cases) {
    prefs().DeleteAll();
    user().Init();
    for (int n = 1, left = c.stars; left > 0; ++n, left -= 3) user().SetScoreLevel(n, std::min(left, 3));
    EXPECT_EQ(user().Get10Scores(11), c.stars) << c.what;
    if (c.paid) user().UnlockChapter(1);
    EXPECT_EQ(user().IsChapterOpen(1), c.open) << c.what;
    EXPECT_FALSE(user().IsChapterOpen(2)) << c.what << ": the chapter after holds no stars";
    EXPECT_TRUE(user().IsChapterOpen(0));
  }
  EXPECT_FALSE(user().IsChapterOpen(5)) << "there are five chapters";
  Stars(1, 4, 3);
  EXPECT_EQ(user().Get10Scores(5), 12) << "levels below 1 read 0";
}

TEST_F(DogProfile, NextFromTheLastLevelOfAChapter) {
  struct Case {
    const char* what;
    int starsOfLevel10;  // levels 1 to 9 hold 3 each (27); -1: level 9 holds 2
    bool paid;
    eGoOn what_;
  } cases[] = {
      {"26 stars", -1, false, eGoOn::ChapterLocked},
      {"27 stars", 0, false, eGoOn::Load},
      {"26 stars and a paid unlock", -1, true, eGoOn::Load},
  };
  for (const Case& c : cases) {
    prefs().DeleteAll();
    user().Init();
    Stars(1, 9, 3);
    if (c.starsOfLevel10 < 0) user().SetScoreLevel(9, 2);
    if (c.paid) user().SetWhetherIsUnlocked(1);
    user().SetCurLevel(10);
    user().RecordWin(0);
    bool playingToGetEnoughStar = false;
    GoOnAnswer a = user().NextLevel(playingToGetEnoughStar);
    EXPECT_EQ(a.what, c.what_) << c.what;
    EXPECT_EQ(a.chapter, 1) << c.what;
    EXPECT_EQ(playingToGetEnoughStar, c.what_ == eGoOn::ChapterLocked) << c.what;
    if (a.what == eGoOn::Load) {
      EXPECT_EQ(a.level, 11) << c.what;
    }
  }
}

TEST_F(DogProfile, SentBackForStarsThenNextReturnsToTheBestLevel) {
  user().Init();
  user().SetCurLevel(11);
  EXPECT_EQ(user().BestLevel(), 11);
  bool playingToGetEnoughStar = true;  // a refused Next sent the player back
  user().SetCurLevel(5);
  user().RecordWin(3);
  GoOnAnswer a = user().NextLevel(playingToGetEnoughStar);
  EXPECT_EQ(a.what, eGoOn::Load);
  EXPECT_EQ(a.level, 11);
  EXPECT_EQ(user().CurLevel(), 11);
  EXPECT_TRUE(playingToGetEnoughStar) << "nothing clears it";
}

TEST_F(DogProfile, AfterTheLastLevelMoreLevelsAreComing) {
  user().Init();
  Stars(1, 49, 3);
  user().SetCurLevel(50);
  user().RecordWin(3);
  EXPECT_EQ(user().CurLevel(), 51);
  EXPECT_EQ(user().BestLevel(), 50) << "the best level stays a level";
  EXPECT_EQ(prefs().GetInt(PrefKey{"bestLevel"}), 50);
  bool flag = false;
  EXPECT_EQ(user().NextLevel(flag).what, eGoOn::MoreLevelsComing);
  // A lost level 50 cannot be skipped either, and nothing moves.
  user().SetCurLevel(50);
  EXPECT_EQ(user().CanSkip().what, eGoOn::MoreLevelsComing);
  EXPECT_EQ(user().SkipLevel(flag).what, eGoOn::MoreLevelsComing);
  EXPECT_EQ(user().CurLevel(), 50);
  // A stored best level out of range is named and brought back.
  prefs().SetInt(PrefKey{"bestLevel"}, 99);
  user().Init();
  EXPECT_EQ(user().BestLevel(), 50);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bestLevel 99"), std::string::npos) << errors[0];
}

TEST_F(DogProfile, SkipGoesOnByTheRuleOfNext) {
  struct Case {
    const char* what;
    int lost;
    bool paid;
    eGoOn expected;
    int level;
  } cases[] = {
      {"inside a chapter", 3, false, eGoOn::Load, 4},
      {"into a chapter without its stars", 10, false, eGoOn::ChapterLocked, 11},
      {"into a chapter paid for", 10, true, eGoOn::Load, 11},
  };
  for (const Case& c : cases) {
    prefs().DeleteAll();
    user().Init();
    if (c.paid) user().UnlockChapter(1);
    user().SetCurLevel(c.lost);
    ASSERT_EQ(user().CanSkip().what, eGoOn::Load) << c.what;
    bool flag = false;
    GoOnAnswer a = user().SkipLevel(flag);
    EXPECT_EQ(a.what, c.expected) << c.what;
    EXPECT_EQ(a.level, c.level) << c.what;
    EXPECT_EQ(user().CurLevel(), c.lost + 1) << c.what;
  }
}

// A custom level has no numbered level after it: the skip does not touch the
// numbered progress.
TEST_F(DogProfile, SkipRefusesACustomLevel) {
  user().Init();
  user().SetCurLevel(3);
  user().SetCurLevel(2);
  user().SetCustomLevel(std::make_shared<CustomLevel>("mine"));
  EXPECT_EQ(user().CanSkip().what, eGoOn::NotNumbered);
  bool flag = false;
  EXPECT_EQ(user().SkipLevel(flag).what, eGoOn::NotNumbered);
  EXPECT_EQ(user().CurLevel(), 2);
  EXPECT_EQ(user().BestLevel(), 3);
  EXPECT_EQ(prefs().GetInt(PrefKey{"bestLevel"}), 3);
  EXPECT_FALSE(flag);
  user().SetCustomLevel(nullptr);
  EXPECT_EQ(user().CanSkip().level, 3);
}

// The jump offer, for a chapter two or more ahead, opens its first level; the
// chapters jumped over stay locked, and so do their levels. (Levels 8 to 10 of
// the open first chapter are below the best level now: they open too.)
TEST_F(DogProfile, JumpOfferOpensTheChapterOnly) {
  user().Init();
  user().SetCurLevel(7);
  EXPECT_EQ(user().ChapterOfferFor(3), eChapterOffer::Jump);
  EXPECT_EQ(user().ChapterOfferFor(1), eChapterOffer::Jump) << "level 10 not reached";
  user().UnlockChapter(3);
  EXPECT_EQ(user().BestLevel(), 31);
  EXPECT_EQ(prefs().GetInt(PrefKey{"highestLevel3"}), 1);
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(user().IsLevelOpen(n)) << n;
  for (int n = 11; n <= 30; ++n) EXPECT_FALSE(user().IsLevelOpen(n)) << n;
  EXPECT_TRUE(user().IsLevelOpen(31));
  EXPECT_FALSE(user().IsLevelOpen(32));
  user().SetCurLevel(10);
  EXPECT_EQ(user().ChapterOfferFor(1), eChapterOffer::Unlock);
  // Unlocking a chapter below the best level leaves the best level alone.
  user().UnlockChapter(1);
  EXPECT_EQ(user().BestLevel(), 31);
  EXPECT_TRUE(user().IsLevelOpen(15));
}

}  // namespace
}  // namespace pt::dog::test
