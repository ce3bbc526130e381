/*
 * Checks the null, range, lifetime and type rules of the two object containers. A small helper
 * builds records that differ only in their id, and another joins the ids of a vector into one
 * string, so order and duplicates can be compared at once. Lifetimes are watched through weak
 * handles, with frames run in between to let go of what nothing else holds.
 */
#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"
#include "core/tables/FontModel.h"
#include "support/CoreTest.h"

namespace Testing {
namespace {

using ContainersTest = EngineTest;

BasicModel* record(const std::string& id) {
    BasicModel* model = BasicModel::create();
    model->set_id(id);
    return model;
}

std::string idsOf(const ObjectVector* vector) {
    std::string ids;
    for (const BasicModel* model : vector->all<BasicModel>()) ids += model->id();
    return ids;
}

TEST_F(ContainersTest, AVectorIgnoresNullsAndIndicesOutOfRange) {
    BasicModel* twice = record("a");
    // The null is dropped on the way in and the duplicate kept, so the vector reads "aba" and
    // index 3 is the first one past its end.
    ObjectVector* vector = ObjectVector::create(std::vector<BasicModel*>{twice, record("b"), nullptr, twice});
    for (const int index : {-1, 3}) {
        EXPECT_EQ(vector->at(index), nullptr);
        vector->remove(index);
        vector->replace(index, record("x"));
    }
    vector->replace(0, nullptr);
    vector->remove(record("stranger"));
    EXPECT_EQ(idsOf(vector), "aba");

    // Only the first of the two equal entries goes: "aba" becomes "ba", and the replacement at
    // index 0 then gives "ca".
    vector->remove(twice);
    vector->replace(0, record("c"));
    EXPECT_EQ(idsOf(vector), "ca");
}

TEST_F(ContainersTest, WhatIsPoppedLivesToTheEndOfTheFrame) {
    const Retained vector{ObjectVector::create(std::vector{record("a"), record("b")})};
    const Retained map{ObjectMap::create()};
    map->insert(7, record("c"));
    // Running frames ends the hold that creation has on the new objects; from here the containers
    // alone keep the records alive.
    runFrames();

    const Weak first{vector->pop()};
    const Retained entry{map->pop()};
    EXPECT_TRUE(first && entry->value());
    EXPECT_EQ(idsOf(vector), "b");
    EXPECT_EQ(entry->key(), "7");
    EXPECT_EQ(map->pop(), nullptr);

    runFrames();
    EXPECT_FALSE(first || entry->value());
}

TEST_F(ContainersTest, TypedAccessSkipsOtherClasses) {
    FontModel* font = FontModel::createWithString(R"({"id": 1})");
    ObjectVector* vector = ObjectVector::create(std::vector<BasicModel*>{record("1"), font});
    EXPECT_EQ(vector->objectAt<FontModel>(0), nullptr);
    // Both records have the id "1", so the lookup by id has to pass over the first, which is of
    // another class, to reach the font.
    EXPECT_EQ(vector->at<FontModel>("1"), font);
    EXPECT_EQ(vector->at<BasicModel>("1"), vector->at(0));
    EXPECT_EQ(vector->at<FontModel>("2"), nullptr);
}

TEST_F(ContainersTest, SortingSurvivesACarelessComparison) {
    ObjectVector* vector = ObjectVector::create();
    for (int i = 0; i < 40; ++i) vector->push(record(i % 4 == 0 ? "b" : "a"));
    // The comparison empties the vector while it is being sorted and answers true for equal ids,
    // which is no strict ordering. All 40 records must still come back: i % 4 == 0 holds for 10 of
    // them, the "b"s, which leaves 30 "a"s.
    vector->sort<BasicModel>([vector](BasicModel* first, BasicModel* second) {
        vector->clear();
        return first->id() <= second->id();
    });
    EXPECT_EQ(idsOf(vector), std::string(30, 'a') + std::string(10, 'b'));

    // As a script that shuffles by answering at random may.
    int calls = 0;
    // The answers follow no order at all: calls 1, 8, 15 and so on say false, the others true.
    // Only the count can be relied on afterwards.
    vector->sort<BasicModel>([&calls](BasicModel*, BasicModel*) { return ++calls % 7 != 1; });
    EXPECT_EQ(vector->size(), 40);
}

TEST_F(ContainersTest, AMapHoldsOneValueUnderANumberAndItsText) {
    const Retained map{ObjectMap::create()};
    const Weak value{record("a")};
    map->insert(-3, value);
    runFrames();

    // The number -3 and the text "-3" are the same key, so this puts the value in its own place.
    // The value must survive that, since the map is now its only owner.
    map->insert("-3", value);
    map->insert(-3, nullptr);
    map->erase("missing");
    EXPECT_THAT(map->keys(), testing::ElementsAre("-3"));
    EXPECT_EQ(map->objectAt<BasicModel>("-3"), value.get());

    map->erase(-3);
    EXPECT_FALSE(map->containsKey("-3") || value);
}

}  // namespace
}  // namespace Testing
