/*
 * Pins down the script-like value `kfSVar`, which holds a number, a text or a table of further
 * values, and the `Subject` that notifies observers. Indexing turns a value into a table and adds
 * missing keys, so the tests watch what reading, copying and pushing leave behind. Several assign
 * a value from its own contents, where the source must be copied before the old contents go.
 */
#include "foundation/SVar.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/Subject.h"

TEST(SVar, OnlyWideAssignmentsAndKeysAreRangeChecked) {
    kfSVar value;
    // Magnitudes from 1e11 up become 0 on assignment; one less is kept, and the constructor
    // doesn't check.
    EXPECT_EQ((value = 100'000'000'000L).m_number, 0);
    EXPECT_EQ((value = -1e11).m_number, 0);
    EXPECT_EQ((value = -99'999'999'999L).m_number, -99'999'999'999.0);
    EXPECT_EQ(kfSVar(100'000'000'000L).m_number, 1e11);
    // `ToInt` keeps the low 32 bits: 5'000'000'000 - 4'294'967'296 = 705'032'704.
    EXPECT_EQ((value = 5'000'000'000L).ToInt(), 705'032'704);

    // Too large a key becomes 0 when indexing, but `Find` looks for 1e11 itself and finds nothing.
    value[1e11] = "zero";
    EXPECT_EQ(value[0].ToString(), "zero");
    EXPECT_FALSE(value.Find(1e11));
}

TEST(SVar, ReadingAKeyAddsItAndACopyDropsItAgain) {
    kfSVar event(5);
    event["UserID"] = 7;
    // Merely reading adds an empty entry. The copy leaves it out, yet its `m_number` is still 2.
    EXPECT_EQ(event["NickName"].ToString(), "");
    EXPECT_EQ(event.GetSize(), 2);

    const kfSVar copy = event;
    EXPECT_TRUE(copy.Find("UserID"));
    EXPECT_FALSE(copy.Find("NickName"));
    EXPECT_EQ(copy.m_number, 2);
}

TEST(SVar, NumberKeysMatchAcrossTypesButNeverATextKey) {
    kfSVar table;
    kfSVar& first = table[1];
    table["1"] = "text";
    // Growing the table must not move entries, or the reference `first` would dangle.
    for (int key = 2; key < 40; ++key) table[key] = key;
    EXPECT_EQ(&table[1U], &first);
    EXPECT_EQ(&table[1L], &first);
    EXPECT_EQ(&table[1.0], &first);
    EXPECT_NE(&table["1"], &first);
}

TEST(SVar, CopiesAreDeepEvenBetweenParentAndChild) {
    kfSVar value;
    value["player"]["name"] = "Bob";
    kfSVar copy = value;
    copy["player"]["name"] = "Eve";
    EXPECT_EQ(value["player"]["name"].ToString(), "Bob");

    // The source lives inside the value being overwritten.
    value = value["player"];
    value["self"] = value;
    EXPECT_EQ(value["self"]["name"].ToString(), "Bob");
    // The text belongs to an entry that this assignment discards.
    value = value["name"].m_string.c_str();
    EXPECT_EQ(value.ToString(), "Bob");
}

TEST(SVar, AppendsAfterTheLargestNumberKey) {
    kfSVar list;
    list.PushCopy(kfSVar("first"));
    EXPECT_EQ(list.GetKey(0).m_number, 1);
    list[5.5] = 0;
    // A smaller key added later doesn't count: the largest is 5.5, so the next is 6.
    list[2] = 0;
    list.PushCopy(kfSVar("next"));
    EXPECT_EQ(list[6].ToString(), "next");
    EXPECT_THROW(list.PushCopy(kfSVar()), std::invalid_argument);
}

TEST(SVar, ARefusedPushLeavesThePairWithTheCaller) {
    kfSVar table;
    table["key"] = 1;
    auto key = std::make_unique<kfSVar>("key");
    auto value = std::make_unique<kfSVar>(2);
    // `std::move` only offers the pointers; a refused push must not take them. The key exists
    // here, and below it is empty.
    EXPECT_FALSE(table.Push(std::move(key), std::move(value)));
    EXPECT_TRUE(key && value);
    EXPECT_FALSE(table.Push(std::make_unique<kfSVar>(), std::move(value)));
    EXPECT_EQ(table.GetSize(), 1);
}

TEST(SVar, IndexesOutsideTheTableGiveAStandIn) {
    kfSVar number(8);
    EXPECT_EQ(number.GetSize(), 0);
    EXPECT_TRUE(number.GetKey(0).Find("0"));

    kfSVar table;
    table["a"] = 1;
    table.GetValue(1)["scribble"] = 1;
    EXPECT_EQ(table.GetValue(-1).GetSize(), 1);
}

TEST(Subject, AnObserverMayRemoveAnotherWhileBeingTold) {
    struct Remover : Observer {
        void OnNotify(int first, int second) override {
            sum += first + second;
            subject->DelObserver(victim);
        }
        Subject* subject = nullptr;
        Observer* victim = nullptr;
        int sum = 0;
    } a, b;
    Subject subject;
    a.subject = b.subject = &subject;
    a.victim = &b;
    // The null observer must be ignored, and `a` is told before `b`, so it removes `b` in time.
    for (Observer* observer : std::initializer_list<Observer*>{nullptr, &a, &b}) subject.AddObserver(observer);
    subject.NotifyObserver(1, 2);
    EXPECT_EQ(a.sum, 3);
    EXPECT_EQ(b.sum, 0);
}
