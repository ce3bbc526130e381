/*
 * Checks how DataManager prepares its folders, reads JSON tables into rows and finds resources. A
 * downloaded file in the lib folder goes before the one in the package, which serves when the
 * download is missing or damaged. Rows are cached by class, so a changed file shows only after
 * that class is purged or the whole configuration is reset. Two record classes share one table
 * file to make that visible.
 */
#include "core/config/Config.h"
#include "engine/base/Chance.h"
#include "engine/io/Files.h"
#include "support/CoreTest.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// Refuses rows without a name, and looks up the row that it names as its "parent".
class Fruit : public Record<Fruit> {
public:
    static std::string getModelCacheFileName() { return "fruit"; }

    // Runs while the table is being read, so findRow here asks for a table that is not finished
    // yet. The base class goes first because name() is needed for the result, and false drops the
    // row.
    bool initWithJson(const Json::Value& value) override {
        BasicModel::initWithJson(value);
        parent = findRow<Fruit>(JsonView{value}["parent"].integer());
        return !name().empty();
    }

    // Weak, so that rows do not keep each other alive.
    Weak<Fruit> parent;
};

class PlainFruit : public Record<PlainFruit> {
public:
    static std::string getModelCacheFileName() { return "fruit"; }
};

class DataManagerTest : public CoreTest {
protected:
    // Both roots are set before the DataManager is first asked for, since it makes its folders
    // when it is built.
    DataManagerTest() {
        Files::setPackageRoot(folder_ / "package");
        java_.startActivity(folder_.path(), folder_ / "package");
    }

    static DataManager* data() { return DataManager::getInstance(); }
};

TEST_F(DataManagerTest, AFirstStartMakesTheFolders) {
    folder_.write("package/Config/md5.json", "checksums");
    EXPECT_EQ(data()->sdcardCachePath(), folder_ / "cache");

    for (const char* name : {"Config", "Resources", "Cache", "DB"}) {
        // The folders are open to their owner only.
        EXPECT_EQ(fs::status(inLibrary(name)).permissions(), fs::perms::owner_all) << name;
    }
    EXPECT_EQ(contentOf(inLibrary("Config/version.txt")), "2.6.1");
    EXPECT_EQ(contentOf(inLibrary("Config/md5.json")), "checksums");
}

TEST_F(DataManagerTest, ANewVersionKeepsThePlayersFiles) {
    folder_.write("lib/Config/version.txt", "2.6.1\n");
    const std::string checksums = folder_.write("lib/Config/md5.json", "downloaded");
    const std::string database = folder_.write("lib/DB/quillmoor.1.db", "rows");
    // Has to come before the first data(), which compares the version and writes the new one.
    Config::Product::setVersion("2.7.0");

    EXPECT_EQ(contentOf(data()->configPath() + "/version.txt"), "2.7.0");
    EXPECT_EQ(contentOf(checksums), "downloaded");
    EXPECT_EQ(contentOf(database), "rows");
}

TEST_F(DataManagerTest, PackagedTablesServeWhenTheConfigFolderCannotBeMade) {
    folder_.write("lib/Config", "a file in the way");
    folder_.write("package/Config/fruit.json", R"([{"id": 1, "name": "fig"}])");

    // One failing folder leaves its path empty and does not stop the others from being made.
    EXPECT_EQ(data()->configPath(), "");
    EXPECT_EQ(data()->cachePath(), inLibrary("Cache"));
    // Saving fails as there is no config folder, and the empty path explains the two spaces in
    // "open  failed!". The packaged row is therefore still the one found.
    setRows<Fruit>("[]");
    EXPECT_EQ(findRow<Fruit>(1)->name(), "fig");
    for (const char* line : {"create lib configPath failed!", "open version file failed", "open  failed!"}) {
        EXPECT_TRUE(hasLogged(line)) << line;
    }
}

TEST_F(DataManagerTest, ADownloadWinsOnceItsClassIsPurged) {
    folder_.write("package/Config/fruit.json", R"([{"id": 1, "name": "packaged"}])");
    // Retained keeps the old row alive past the purge, so that it can be compared and read
    // afterwards.
    const Retained kept{findRow<Fruit>(1)};
    // Loads the same file into the cache of the second class before the download arrives.
    findRow<PlainFruit>(1);

    data()->saveConfigToFile("Fruit", json(R"([{"id": 1, "name": "downloaded"}])"));
    // Saving does not touch loaded rows: the very same object is returned.
    EXPECT_EQ(findRow<Fruit>(1), kept);

    data()->purgeCache<Fruit>();
    runFrames();
    EXPECT_EQ(findRow<Fruit>(1)->name(), "downloaded");
    // The purge of Fruit leaves this class its cached rows, until resetConfig drops them too.
    EXPECT_EQ(findRow<PlainFruit>(1)->name(), "packaged");
    EXPECT_EQ(kept->name(), "packaged");

    data()->resetConfig();
    EXPECT_EQ(findRow<PlainFruit>(1)->name(), "downloaded");
}

TEST_F(DataManagerTest, RowsAreKeyedByIdAndMayLookUpTheirOwnTable) {
    // Ids are compared as text, so 7 and "7" are one key and the later row wins. The nameless row
    // is refused without removing "late", 12 is no row, and the two rows without an id share the
    // empty key. Three remain: late, child and last.
    setRows<Fruit>(R"([ // comments are allowed
        {"id": 7, "name": "early"}, {"id": "7", "name": "late"}, {"id": 7}, 12,
        {"id": 8, "name": "child", "parent": 7}, {"name": "first"}, {"name": "last"}])");

    EXPECT_EQ(findRow<Fruit>(8)->parent->name(), "late");
    EXPECT_EQ(findRow<Fruit>("")->name(), "last");
    // Text ids are not turned into numbers, so "007" is not 7.
    EXPECT_EQ(findRow<Fruit>("007"), nullptr);
    EXPECT_EQ(data()->getAll<Fruit>().size(), 3U);
    EXPECT_EQ(data()->getByFilter<Fruit>([](const Fruit& fruit) { return fruit.name()[0] == 'l'; })->size(), 2);

    std::set<Fruit*> drawn;
    // Draws 0, 1 and 2 in turn, so three draws must reach three different rows.
    Chance::setSource([draw = 0]() mutable { return draw++; });
    for (int i = 0; i < 3; ++i) drawn.insert(data()->getRandomModel<Fruit>());
    EXPECT_EQ(drawn.size(), 3U);
}

TEST_F(DataManagerTest, AMissingOrDamagedTableIsEmptyAndReadOnce) {
    EXPECT_EQ(findRow<Fruit>(1), nullptr);
    EXPECT_EQ(findRow<Fruit>(2), nullptr);
    // Two lookups but one line: the failed read is remembered as an empty table.
    EXPECT_EQ(log(), "[ERROR] config (Config/fruit.json) not found.\n");

    // An object instead of an array, an array cut short and 5000 brackets that never close all
    // count as damaged.
    for (const std::string& text : {std::string{R"({"a": {"id": 1, "name": "fig"}})"},
                                    std::string{R"([{"id": 1, "name": "fig"},)"}, std::string(5000, '[')}) {
        clearLog();
        setRows<Fruit>(text);
        EXPECT_THAT(data()->getAll<Fruit>(), IsEmpty());
        EXPECT_EQ(data()->getRandomModel<Fruit>(), nullptr);
        // The damaged download is named first, then the missing packaged file, and both just once
        // although the table is asked twice.
        EXPECT_EQ(log(), formatText("[Error] config (%s) is damaged, the packaged one is read.\n"
                                    "[ERROR] config (Config/fruit.json) not found.\n",
                                    inLibrary("Config/fruit.json")));
    }
}

TEST_F(DataManagerTest, ADamagedDownloadLeavesThePackagedRowsAndNamesItself) {
    const std::string packaged = folder_.write("package/Config/fruit.json", R"([{"id": 1, "name": "fig"}])");
    const std::string damage =
        formatText("[Error] config (%s) is damaged, the packaged one is read.\n", inLibrary("Config/fruit.json"));
    for (const std::string& text : {std::string{}, std::string{R"([{"id": 1, "name": "cut short"},)"},
                                    std::string{R"({"1": {"id": 1, "name": "not rows"}})"}, std::string(5000, '[')}) {
        // Shortened because one of the texts is 5000 characters long.
        SCOPED_TRACE(text.substr(0, 40));
        clearLog();
        setRows<Fruit>(text);
        const Fruit* fig = findRow<Fruit>(1);
        // Guards against null, so that a failed lookup is reported instead of crashing the test.
        EXPECT_EQ(fig ? fig->name() : "none", "fig");
        EXPECT_EQ(data()->getAll<Fruit>().size(), 1U);
        EXPECT_EQ(log(), damage);
    }

    // Scripts read files other than tables too, which need not hold an array, but never a damaged one.
    clearLog();
    // The download still holds the brackets from the last round, so the packaged text is returned.
    EXPECT_EQ(data()->readConfigContent("fruit"), contentOf(packaged));
    EXPECT_EQ(log(), damage);
    // Valid JSON is handed over as it is, though as a table it would count as damaged.
    setRows<Fruit>("{}");
    EXPECT_EQ(data()->readConfigContent("fruit"), "{}");
}

TEST_F(DataManagerTest, AResourceIsLookedForInTheDownloadsAndThenInThePackage) {
    // Row 104 gives the folder for PetHead and row 0 the one for None; Layout has no row, so its
    // names are taken as they are.
    folder_.write("package/Config/resource.json", R"([{"id": 104, "path": "heads/"}, {"id": 0, "path": "zero"}])");
    folder_.write("package/heads/a.png", "packaged");
    folder_.write("package/heads/b.png", "packaged");
    const std::string downloaded = folder_.write("lib/Resources/heads/b.png", "downloaded");

    EXPECT_EQ(findResource(ResourceKind::PetHead, "//a.png"), "heads/a.png");
    // A download is returned with its full path, a packaged file relative to the package.
    EXPECT_EQ(findResource(ResourceKind::PetHead, "b.png"), downloaded);
    EXPECT_EQ(findResource(ResourceKind::None, "heads//a.png"), "heads/a.png");
    EXPECT_EQ(findResource(ResourceKind::Layout, "heads/a.png"), "heads/a.png");
    // An empty name is answered with an empty path and logs nothing, unlike a file that is
    // missing.
    EXPECT_EQ(findResource(ResourceKind::PetHead, ""), "");
    // Only builds the path, adding the slash that "zero" lacks; no such file exists, and none is
    // reported.
    EXPECT_EQ(data()->getResourceInBundle(ResourceKind::None, "c.png"), "zero/c.png");
    EXPECT_EQ(log(), "");

    EXPECT_EQ(findResource(ResourceKind::PetHead, "c.png"), "");
    EXPECT_EQ(log(), "[Error] heads/c.png not found\n");
}

TEST_F(DataManagerTest, ReadsTheLocalFileList) {
    EXPECT_THAT(data()->getLocalConfigFileList(), IsEmpty());
    data()->saveConfigToFile("files", "[{");
    // Missing and unreadable lists both give an empty map and differ only in the line they log.
    EXPECT_THAT(data()->getLocalConfigFileList(), IsEmpty());
    EXPECT_EQ(log(), "Empty Config/files.json\nCannot parse Config/files.json\n");

    data()->saveConfigToFile("files", R"([{"k": "a", "v": "1"}, {"k": "b"}, {"k": "a", "v": "2"}])");
    // For a repeated key the last value wins, and an entry without "v" gets an empty one.
    EXPECT_EQ(data()->getLocalConfigFileList(), (std::map<std::string, std::string>{{"a", "2"}, {"b", ""}}));
}

}  // namespace
}  // namespace Testing
