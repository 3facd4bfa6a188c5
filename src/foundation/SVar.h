// The dynamic value in which the protocol handlers hand a decoded event to the screens. A plain value that owns
// everything inside it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class SType : std::int32_t { kNil = 0, kNumber = 1, kString = 2, kTable = 3, kEmpty = 4 };

/// A number, a text or a table: an ordered list of pairs whose keys are numbers or texts. An array is a table with the
/// keys 1, 2, 3 and so on. References into a table stay valid for as long as their pair exists.
class kfSVar {
public:
    struct Pair {
        std::unique_ptr<kfSVar> key;
        std::unique_ptr<kfSVar> value;
    };

    /// Assigned `long` and `double` values and keys beyond this magnitude count as 0.
    static constexpr double kMaxMagnitude = 99'999'999'999.0;

    kfSVar() = default;
    explicit kfSVar(int number) : kfSVar(static_cast<double>(number)) {}
    explicit kfSVar(unsigned int number) : kfSVar(static_cast<double>(number)) {}
    explicit kfSVar(long number) : kfSVar(static_cast<double>(number)) {}
    explicit kfSVar(double number);
    explicit kfSVar(const char* text);
    explicit kfSVar(std::string text);
    /// A deep copy, without the pairs that were looked up but never assigned.
    kfSVar(const kfSVar& other);
    ~kfSVar() = default;

    kfSVar& operator=(int number);
    kfSVar& operator=(unsigned int number);
    kfSVar& operator=(long number);
    kfSVar& operator=(double number);
    kfSVar& operator=(const char* text);
    kfSVar& operator=(std::string text);
    kfSVar& operator=(const kfSVar& other);

    void Clear();
    /// Drops every pair and keeps the kind.
    void ClearTable();

    SType Type() const { return m_type; }
    /// Clears the value and gives it the kind, with no content.
    void SetType(SType type);
    bool IsNil() const { return m_type == SType::kNil; }
    bool IsNumber() const { return m_type == SType::kNumber; }
    bool IsString() const { return m_type == SType::kString; }
    bool IsTable() const { return m_type == SType::kTable; }
    bool IsEmpty() const { return m_type == SType::kEmpty; }

    /// The text of a string; empty for every other kind, numbers included.
    std::string ToString() const { return m_string; }
    /// `m_number` truncated to its low 32 bits; unlike a cast, defined for every number.
    int ToInt() const;

    /// The value under the key. A missing key is added with an empty value, and a value that is no table becomes one.
    kfSVar& operator[](int key) { return At(kfSVar(key)); }
    kfSVar& operator[](unsigned int key) { return At(kfSVar(key)); }
    kfSVar& operator[](long key) { return (*this)[static_cast<double>(key)]; }
    kfSVar& operator[](double key);
    kfSVar& operator[](const char* key) { return At(kfSVar(key)); }
    kfSVar& operator[](const std::string& key) { return At(kfSVar(key)); }

    bool Find(int key) const { return Lookup(kfSVar(key)) != nullptr; }
    bool Find(unsigned int key) const { return Lookup(kfSVar(key)) != nullptr; }
    bool Find(long key) const { return Lookup(kfSVar(key)) != nullptr; }
    bool Find(double key) const { return Lookup(kfSVar(key)) != nullptr; }
    bool Find(const char* key) const { return Lookup(kfSVar(key)) != nullptr; }
    bool Find(const std::string& key) const { return Lookup(kfSVar(key)) != nullptr; }

    /// The number of pairs; 0 for anything but a table.
    int GetSize() const { return static_cast<int>(m_table.size()); }

    /// Of the pair at `index`, from 0 in insertion order. Any other index gives a stand-in, the table "0" -> 0.
    kfSVar& GetKey(int index);
    kfSVar& GetValue(int index);

    /// Adds a pair and takes both. Refuses, leaving both with the caller, a key that is present or neither number nor
    /// text, and a nil or empty value.
    bool Push(std::unique_ptr<kfSVar>&& key, std::unique_ptr<kfSVar>&& value);
    /// The same under the next number key.
    bool Push(std::unique_ptr<kfSVar>&& value);
    /// Appends a copy under the next number key. Throws `std::invalid_argument` for a nil or empty value.
    void PushCopy(const kfSVar& value);

    SType m_type = SType::kEmpty;
    /// The number of a number, twice the number of pairs of a table, otherwise 0.
    double m_number = 0;
    std::string m_string;
    std::vector<Pair> m_table;

private:
    kfSVar& Take(kfSVar&& other);
    void MakeTable();
    kfSVar* Lookup(const kfSVar& key) const;
    kfSVar& At(const kfSVar& key);
    kfSVar& Append(std::unique_ptr<kfSVar> key, std::unique_ptr<kfSVar> value);
    double NextNumberKey() const;
};
