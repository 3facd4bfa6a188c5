// A doubly linked list of pointers whose nodes stay valid until they are deleted. It owns its nodes, and owns its
// values only when it has a `release` function.
#pragma once

#include <cstddef>
#include <new>

namespace net {

template <typename T>
struct ListNode {
    ListNode* previous = nullptr;
    ListNode* next = nullptr;
    T* value = nullptr;
};

template <typename T>
struct List {
    List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List() { Clear(); }

    void Clear() {
        while (head) listDelNode(this, head);
    }

    /// Links a new node between two neighbours, either of which may be null. Null when memory runs out.
    List* Link(ListNode<T>* previous, T* value, ListNode<T>* next) {
        auto* node = new (std::nothrow) ListNode<T>{previous, next, value};
        if (!node) return nullptr;
        (previous ? previous->next : head) = node;
        (next ? next->previous : tail) = node;
        ++length;
        return this;
    }

    ListNode<T>* head = nullptr;
    ListNode<T>* tail = nullptr;
    std::size_t length = 0;

    /// Each is optional. `duplicate` returns null when it fails.
    T* (*duplicate)(T* value) = nullptr;
    void (*release)(T* value) = nullptr;
    bool (*match)(const T* value, const T* key) = nullptr;
};

enum class ListDirection { kFromHead = 0, kFromTail = 1 };

template <typename T>
struct ListIterator {
    ListNode<T>* next = nullptr;
    ListDirection direction = ListDirection::kFromHead;
};

template <typename T>
List<T>* listCreate() {
    return new (std::nothrow) List<T>;
}

template <typename T>
void listRelease(List<T>* list) {
    delete list;
}

template <typename T>
List<T>* listAddNodeHead(List<T>* list, T* value) {
    return list->Link(nullptr, value, list->head);
}

template <typename T>
List<T>* listAddNodeTail(List<T>* list, T* value) {
    return list->Link(list->tail, value, nullptr);
}

template <typename T>
List<T>* listInsertNode(List<T>* list, ListNode<T>* node, T* value, bool after) {
    return after ? list->Link(node, value, node->next) : list->Link(node->previous, value, node);
}

/// Returns the new length.
template <typename T>
std::size_t listDelNode(List<T>* list, ListNode<T>* node) {
    (node == list->head ? list->head : node->previous->next) = node->next;
    (node == list->tail ? list->tail : node->next->previous) = node->previous;
    if (list->release) list->release(node->value);
    delete node;
    return --list->length;
}

template <typename T>
void listRewind(const List<T>* list, ListIterator<T>* iterator) {
    *iterator = {list->head, ListDirection::kFromHead};
}

template <typename T>
void listRewindTail(const List<T>* list, ListIterator<T>* iterator) {
    *iterator = {list->tail, ListDirection::kFromTail};
}

template <typename T>
ListIterator<T>* listGetIterator(const List<T>* list, ListDirection direction) {
    return new (std::nothrow)
        ListIterator<T>{direction == ListDirection::kFromHead ? list->head : list->tail, direction};
}

template <typename T>
void listReleaseIterator(ListIterator<T>* iterator) {
    delete iterator;
}

/// Null at the end. The returned node may be deleted before the next call.
template <typename T>
ListNode<T>* listNext(ListIterator<T>* iterator) {
    ListNode<T>* node = iterator->next;
    if (node) iterator->next = iterator->direction == ListDirection::kFromHead ? node->next : node->previous;
    return node;
}

/// Without a `duplicate` function the copy shares the values. Null on failure.
template <typename T>
List<T>* listDup(const List<T>* list) {
    List<T>* copy = listCreate<T>();
    if (!copy) return nullptr;
    copy->duplicate = list->duplicate;
    copy->release = list->release;
    copy->match = list->match;
    for (const ListNode<T>* node = list->head; node; node = node->next) {
        T* value = list->duplicate ? list->duplicate(node->value) : node->value;
        if ((list->duplicate && !value) || !listAddNodeTail(copy, value)) {
            listRelease(copy);
            return nullptr;
        }
    }
    return copy;
}

template <typename T>
ListNode<T>* listSearchKey(const List<T>* list, const T* key) {
    ListNode<T>* node = list->head;
    while (node && !(list->match ? list->match(node->value, key) : node->value == key)) node = node->next;
    return node;
}

/// A negative index counts from the tail, which is -1. Null when out of range.
template <typename T>
ListNode<T>* listIndex(const List<T>* list, long index) {
    ListNode<T>* node = index < 0 ? list->tail : list->head;
    for (; node && index > 0; --index) node = node->next;
    for (; node && index < -1; ++index) node = node->previous;
    return node;
}

/// Moves the tail to the head.
template <typename T>
void listRotate(List<T>* list) {
    if (list->length < 2) return;
    ListNode<T>* moved = list->tail;
    list->tail = moved->previous;
    list->tail->next = nullptr;
    moved->previous = nullptr;
    moved->next = list->head;
    list->head->previous = moved;
    list->head = moved;
}

}  // namespace net
