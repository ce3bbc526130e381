/*
 * Loads pictures by address and checks which path the callback gets: a downloaded file, a file
 * already on the device, or an empty path when there is no picture.
 */
#include "net/RemoteImageManager.h"

#include "core/tables/DataManager.h"
#include "support/NetworkTest.h"

namespace Testing {
namespace {

class RemoteImageManagerTest : public NetworkTest {
protected:
    static std::string load(const std::string& url) {
        // Differs from the empty path, so a callback that never ran cannot pass for a failed load.
        std::string answer = "never answered";
        RemoteImageManager::getInstance()->loadImage(url, [&](const std::string& path) { answer = path; });
        EXPECT_FALSE(areTouchesBlocked());
        // The callback writes to a local variable, so it has to run before this function returns.
        awaitReplies();
        return answer;
    }
};

TEST_F(RemoteImageManagerTest, APictureIsDownloadedOnce) {
    const std::string url = server_.publishFile("face.png", "pixels");
    const std::string path = load(url);
    EXPECT_EQ(contentOf(path), "pixels");
    EXPECT_EQ(load(url), path);
    EXPECT_EQ(server_.requests().size(), 1U);
    EXPECT_EQ(sent("files/face.png").method, "GET");
}

TEST_F(RemoteImageManagerTest, FilesOnTheDeviceAreUsedAsTheyAre) {
    // The file name is the one that the address below leads to, so it is found without a download.
    const std::string cached = folder_.write(DataManager::getInstance()->cachePath() + "/1524119745.jpg", "pixels");
    EXPECT_EQ(load("http://pictures.invalid/face.png?v=1é"), cached);
    EXPECT_EQ(load(cached), cached);
    EXPECT_EQ(load("missing.png"), "");
}

TEST_F(RemoteImageManagerTest, WhatIsNoPictureIsNeitherKeptNorAnswered) {
    for (const Reply& reply : {Reply::text(""), Reply::text(R"({"error": 1})"), Reply::text("gone", 404)}) {
        server_.answerNext("face", reply);
        EXPECT_EQ(load(server_.url() + "/face"), "") << reply.body;
    }
    server_.answerNext("face", Reply::text("pixels"));
    // The address that failed three times is asked again and now succeeds, so no failure was
    // remembered.
    EXPECT_EQ(contentOf(load(server_.url() + "/face")), "pixels");
}

}  // namespace
}  // namespace Testing
