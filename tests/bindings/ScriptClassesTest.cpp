#include <set>
#include <sstream>

#include "bindings/ScriptClasses.h"
#include "core/tables/Resources.h"
#include "support/ScriptTest.h"

namespace Testing {
namespace {

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream words{std::string{text}};
    return {std::istream_iterator<std::string>{words}, std::istream_iterator<std::string>{}};
}

/// What scripts find of a class: "missing" when it is not there, else its chain of bases, nearest first, then "|",
/// then the operations of the list given that it lacks.
constexpr std::string_view kInspect = R"(
    local name, operations = ...
    local class = qm[name]
    if type(class) ~= 'table' then return 'missing' end
    local names = {}
    for module, prefix in pairs({qm = 'qm.', tv = 'tv.'}) do
        for key, value in pairs(_G[module]) do
            if type(value) == 'table' then names[value] = prefix .. key end
        end
    end
    local chain = {}
    local base = getmetatable(class) and getmetatable(class).__index
    while type(base) == 'table' do
        chain[#chain + 1] = names[base] or '?'
        base = getmetatable(base) and getmetatable(base).__index
    end
    local lacking = {}
    for operation in operations:gmatch('%S+') do
        if class[operation] == nil then lacking[#lacking + 1] = operation end
    end
    return table.concat(chain, ' ') .. '|' .. table.concat(lacking, ' ')
)";

class ScriptClassesTest : public ScriptTest {};

// The nearest base that scripts see is the nearest one in the list or in the engine; a class of the module that is
// not in the list (a family's shared part) may stand between them.
TEST_F(ScriptClassesTest, EachClassIsThereWithItsBaseAndItsOperations) {
    std::set<std::string_view> listed;
    for (const ScriptClass& row : kScriptClasses) listed.insert(row.name);

    std::set<std::pair<std::string_view, std::string>> nativeOnly;
    for (const NativeOnly& entry : kNativeOnly) nativeOnly.emplace(entry.className, entry.operation);

    for (const ScriptClass& row : kScriptClasses) {
        SCOPED_TRACE(row.name);
        std::string operations;
        for (const std::string& operation : wordsOf(row.operations)) {
            if (nativeOnly.erase({row.name, operation}) == 0) operations += operation + ' ';
        }
        const auto found = lua<std::string>(kInspect, {std::string{row.name}, operations});
        ASSERT_NE(found, "missing");
        const std::size_t bar = found.find('|');
        std::string nearest;
        for (const std::string& base : wordsOf(found.substr(0, bar))) {
            if (base.starts_with("tv.") || listed.contains(base.substr(3))) {
                nearest = base;
                break;
            }
        }
        EXPECT_EQ(nearest, row.base);
        EXPECT_EQ(found.substr(bar + 1), "") << "operations that scripts lack";
    }
    EXPECT_THAT(nativeOnly, ::testing::IsEmpty()) << "set aside, but no longer in the class";
}

// A factory or a getter declared to give a base hands scripts the object's own class.
TEST_F(ScriptClassesTest, AnObjectReachesAScriptAsItsMostDerivedClass) {
    const auto typeOf = [](std::string_view expression) {
        return lua<std::string>("local object = " + std::string{expression} +
                                "\nreturn object and tostring(object):match('^[^:]+') or 'nil'");
    };
    const struct {
        std::string_view expression;
        std::string_view type;
    } cases[] = {
        {"qm.BaseReward:createWithString('[1, 3, 100]')", "qm.ReputationReward"},
        {"qm.BaseReward:createWithString('[2, 301001, 1]')", "qm.ItemReward"},
        {"qm.ConditionList:createWithString('[[1, 1, 1, 5]]'):getConditionsInObjectVector():at(0)",
         "qm.UserLevelCondition"},
        {"qm.ItemModel:createWithParams('301001', 1):itemTemplate()", "qm.ToolModel"},
        {"qm.ItemModel:createWithParams('400001', 1):itemTemplate()", "qm.SkillBookModel"},
    };
    for (const auto& [expression, type] : cases) EXPECT_EQ(typeOf(expression), type) << expression;
}

/// The stem's first row id, and the row each getter gives for it and for an id that no table holds.
constexpr std::string_view kGetRow = R"(
    local getter, class = ...
    local stem = qm[class]:getModelCacheFileName()
    local content = qm.DataManager_Lua:readConfigContent(stem)
    -- A row without an id is keyed by its level.
    local id = content:match('"id"%s*:%s*"?([^",}%s]+)') or content:match('"level"%s*:%s*(%d+)')
    if not id then return 'no id in ' .. stem end
    local row = qm.DataManager_Lua[getter](qm.DataManager_Lua, id)
    local none = qm.DataManager_Lua[getter](qm.DataManager_Lua, 'no such id')
    return (row and tostring(row):match('^[^:]+') .. ' ' .. row:id() or 'nil') .. '|' .. tostring(none)
)";

TEST_F(ScriptClassesTest, EveryTableGetterFindsAKnownRowAndNilForAnUnknownOne) {
    for (const std::string_view getter : kTableGetters) {
        SCOPED_TRACE(getter);
        const std::string name{getter.substr(3)};
        const auto found = lua<std::string>(kGetRow, {std::string{getter}, name});
        EXPECT_THAT(found, ::testing::StartsWith("qm." + name + " ")) << found;
        EXPECT_THAT(found, ::testing::EndsWith("|nil"));
    }
    // Friends come from the server, never from a table.
    EXPECT_EQ(lua<std::string>("return tostring(qm.DataManager_Lua:getFriendModel('1'))"), "nil");
}

TEST_F(ScriptClassesTest, TheOtherFunctionsOfTheConfigurationAnswer) {
    const int layouts = static_cast<int>(ResourceKind::Layout);
    EXPECT_THAT(lua<std::string>("return qm.DataManager_Lua:readConfigContent('setting')"), ::testing::StartsWith("["));
    EXPECT_EQ(lua<std::string>("return qm.DataManager_Lua:readConfigContent('nosuchtable')"), "");
    EXPECT_THAT(lua<std::string>("return qm.DataManager_Lua:resourceRoot()"), ::testing::Not(::testing::IsEmpty()));
    EXPECT_THAT(lua<std::string>("return qm.DataManager_Lua:getResourceInBundle(..., 'a.png')", {layouts}),
                ::testing::EndsWith("a.png"));
    EXPECT_EQ(lua<std::string>("return qm.DataManager_Lua:getResource(..., 'no-such-picture.png')", {layouts}), "");
    const std::string layout =
        lua<std::string>("return qm.DataManager_Lua:getResource(..., 'TongYong_WuPin.json')", {layouts});
    EXPECT_THAT(layout, ::testing::EndsWith("/TongYong_WuPin.json"));
    EXPECT_EQ(lua<std::string>("return tostring(qm.DataManager_Lua:getWidget(...):name())", {layout}),
              "TongYong_WuPin");

    // The lists of a row reach the script as lists.
    EXPECT_EQ(lua<int>("return #qm.DataManager_Lua:getSettingModel('10003'):params()"), 6);
    EXPECT_EQ(lua<int>("return qm.DataManager_Lua:getSettingModel('10003'):params()[4][3]"), 5);
    EXPECT_EQ(lua<std::string>("return type(qm.DataManager_Lua:getRaceModel('1001'):skilllock())"), "table");
    EXPECT_GT(lua<int>("return qm.DataManager_Lua:getRaceModel('1001'):skillsVector():size()"), 0);
}

}  // namespace
}  // namespace Testing
