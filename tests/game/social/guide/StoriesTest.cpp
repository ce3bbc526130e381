/*
 * Tests the story lines shown in guides and missions: how lines are grouped and ordered, which
 * portrait a line shows and what its defaults are.
 */
#include "game/social/guide/Stories.h"

#include "support/GameTest.h"

namespace Testing {
namespace {

using ::testing::EndsWith;

using StoriesTest = GameTest;

TEST_F(StoriesTest, AStoryIsItsLinesInTheOrderOfTheirIdsAsTexts) {
    setRows<GuideStoryModel>(
        R"([{"id": 2, "guideid": 5}, {"id": 10, "guideid": 5}, {"id": 1, "guideid": 5}, {"id": 3, "pid": 5}])");
    std::string ids;
    for (const GuideStoryModel* line : GuideStoryModel::getModelsByPid("5")->all<GuideStoryModel>())
        ids += line->id() + " ";
    EXPECT_EQ(ids, "1 10 2 ");
}

TEST_F(StoriesTest, ThePlayersPortraitFollowsWhoeverIsSignedIn) {
    // Role 0 stands for the player and is resolved at each call, not when the line is made. The
    // line is retained because it must outlive the sign-ins.
    const Retained line{StoryModel::createWithString(R"({"roleid": 0})")};
    EXPECT_EQ(line->roleModel()->id(), "1");
    signInAsAdvanced(R"({"user": {"sex": 2}})");
    EXPECT_THAT(line->expressionImage(), EndsWith("images/newBattle/zhengchang_nv.png"));
    signInAsNew();
    EXPECT_EQ(line->roleModel()->id(), "1");
}

TEST_F(StoriesTest, WhatALineLeavesOutHasItsTablesDefault) {
    // The two classes differ in their default side.
    EXPECT_TRUE(StoryModel::createWithString("{}")->isLeft());
    EXPECT_FALSE(MissionStoryModel::createWithString("{}")->isLeft());
    // An expression of "none" and a role without a row both give an empty path, so callers need to
    // handle that text.
    EXPECT_EQ(StoryModel::createWithString(R"({"roleid": 3, "expression": "none"})")->expressionImage(), "");
    EXPECT_EQ(StoryModel::createWithString(R"({"roleid": 99})")->expressionImage(), "");
}

}  // namespace
}  // namespace Testing
