/*
 * Holds one value of a changing kind and keeps its four fields in step. Assignments build a fresh
 * value and hand it to `Take`, which replaces all the fields together, so nothing of the old kind
 * lingers. Access by key goes through `Lookup` and `Append`: the first finds a pair, the second
 * adds one and updates the count kept in `m_number`.
 */
#include "foundation/SVar.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// NaN fails the comparison too and becomes 0.
double InRangeOrZero(double number) {
    return std::abs(number) <= kfSVar::kMaxMagnitude ? number : 0;
}

/// Callers get a writable reference, so the stand-in is set afresh each time it is handed out.
kfSVar& Reset(kfSVar& standIn) {
    standIn.Clear();
    standIn["0"] = 0;
    return standIn;
}

}  // namespace

kfSVar::kfSVar(double number) : m_type(SType::kNumber), m_number(number) {}

kfSVar::kfSVar(const char* text) : kfSVar(std::string(text ? text : "")) {}

kfSVar::kfSVar(std::string text) : m_type(SType::kString), m_string(std::move(text)) {}

kfSVar::kfSVar(const kfSVar& other)
    : m_type(other.m_type), m_number(other.IsNumber() ? other.m_number : 0), m_string(other.m_string) {
    // `Push` refuses empty and nil values, which is what leaves such pairs out, and it counts
    // `m_number` up from 0 as pairs arrive.
    for (const auto& [key, value] : other.m_table) {
        Push(std::make_unique<kfSVar>(*key), std::make_unique<kfSVar>(*value));
    }
}

kfSVar& kfSVar::operator=(int number) {
    return Take(kfSVar(number));
}

kfSVar& kfSVar::operator=(unsigned int number) {
    return Take(kfSVar(number));
}

kfSVar& kfSVar::operator=(long number) {
    return *this = static_cast<double>(number);
}

kfSVar& kfSVar::operator=(double number) {
    return Take(kfSVar(InRangeOrZero(number)));
}

kfSVar& kfSVar::operator=(const char* text) {
    return Take(kfSVar(text));
}

kfSVar& kfSVar::operator=(std::string text) {
    return Take(kfSVar(std::move(text)));
}

kfSVar& kfSVar::operator=(const kfSVar& other) {
    // The copy is complete before the old content goes, since `other` may live inside it.
    return this == &other ? *this : Take(kfSVar(other));
}

void kfSVar::Clear() {
    Take(kfSVar());
}

void kfSVar::ClearTable() {
    m_table.clear();
    m_number = 0;
}

void kfSVar::SetType(SType type) {
    Clear();
    m_type = type;
}

int kfSVar::ToInt() const {
    constexpr double kInt64Limit = 0x1p63;
    // The limit keeps the cast to 64 bits defined; NaN fails it and gives 0. 4294967301 is 2^32 +
    // 5 and gives 5.
    return std::abs(m_number) < kInt64Limit ? static_cast<int>(static_cast<std::int64_t>(m_number)) : 0;
}

kfSVar& kfSVar::operator[](double key) {
    return At(kfSVar(InRangeOrZero(key)));
}

kfSVar& kfSVar::GetKey(int index) {
    static kfSVar standIn;
    return index >= 0 && index < GetSize() ? *m_table[index].key : Reset(standIn);
}

kfSVar& kfSVar::GetValue(int index) {
    static kfSVar standIn;
    return index >= 0 && index < GetSize() ? *m_table[index].value : Reset(standIn);
}

bool kfSVar::Push(std::unique_ptr<kfSVar>&& key, std::unique_ptr<kfSVar>&& value) {
    // Comes before the checks, so a refused pair still turns a value of another kind into an empty
    // table.
    MakeTable();
    if (!key || !(key->IsNumber() || key->IsString()) || Lookup(*key)) return false;
    if (!value || value->IsNil() || value->IsEmpty()) return false;
    Append(std::move(key), std::move(value));
    return true;
}

bool kfSVar::Push(std::unique_ptr<kfSVar>&& value) {
    return Push(std::make_unique<kfSVar>(NextNumberKey()), std::move(value));
}

void kfSVar::PushCopy(const kfSVar& value) {
    if (!Push(std::make_unique<kfSVar>(value))) throw std::invalid_argument("Insert 错误1");
}

// Moves field by field, because the declared copy operations leave the class without a move
// assignment of its own.
kfSVar& kfSVar::Take(kfSVar&& other) {
    m_type = other.m_type;
    m_number = other.m_number;
    m_string = std::move(other.m_string);
    m_table = std::move(other.m_table);
    return *this;
}

void kfSVar::MakeTable() {
    if (!IsTable()) SetType(SType::kTable);
}

kfSVar* kfSVar::Lookup(const kfSVar& key) const {
    for (const auto& [own, value] : m_table) {
        // The kind counts as well, so the number 1 and the text "1" are different keys.
        if (own->m_type == key.m_type && own->m_number == key.m_number && own->m_string == key.m_string) {
            return value.get();
        }
    }
    return nullptr;
}

kfSVar& kfSVar::At(const kfSVar& key) {
    MakeTable();
    if (kfSVar* value = Lookup(key)) return *value;
    return Append(std::make_unique<kfSVar>(key), std::make_unique<kfSVar>());
}

kfSVar& kfSVar::Append(std::unique_ptr<kfSVar> key, std::unique_ptr<kfSVar> value) {
    m_table.push_back({std::move(key), std::move(value)});
    // `ToInt` on a table of three pairs therefore gives 6.
    m_number = 2.0 * GetSize();
    return *m_table.back().value;
}

double kfSVar::NextNumberKey() const {
    double next = 1;
    for (const auto& pair : m_table) {
        // Keys 1 and 2.5 give 2, then trunc(3.5) = 3. Keys below the running value, negative ones
        // among them, change nothing.
        if (pair.key->IsNumber() && pair.key->m_number >= next) next = std::trunc(pair.key->m_number + 1);
    }
    return next;
}
