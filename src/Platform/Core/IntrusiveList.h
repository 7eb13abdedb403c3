#pragma once

#include <cstddef>
#include <iterator>

namespace Platform {

template <class T, class Tag>
class IntrusiveList;

/// Base of an item that can stand in one `IntrusiveList` per tag. It leaves the list when it is destructed.
template <class Tag>
class ListNode {
public:
    ListNode() = default;
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;
    ~ListNode() { Unlink(); }

    bool IsLinked() const { return next != this; }
    void Unlink() {
        previous->next = next;
        next->previous = previous;
        previous = next = this;
    }

private:
    template <class, class>
    friend class IntrusiveList;

    ListNode* previous = this;
    ListNode* next = this;
};

/// An ordered list that owns nothing and never allocates. `T` derives from `ListNode<Tag>`.
template <class T, class Tag = T>
class IntrusiveList {
    using Node = ListNode<Tag>;

public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Node* node) : node(node) {}
        T& operator*() const { return static_cast<T&>(*node); }
        Iterator& operator++() { return node = node->next, *this; }
        Iterator& operator--() { return node = node->previous, *this; }
        Iterator operator++(int) { return Iterator((node = node->next)->previous); }
        Iterator operator--(int) { return Iterator((node = node->previous)->next); }
        bool operator==(const Iterator&) const = default;

    private:
        Node* node = nullptr;
    };

    IntrusiveList() = default;
    ~IntrusiveList() {
        while (!empty()) head.next->Unlink();
    }

    Iterator begin() const { return Iterator(head.next); }
    Iterator end() const { return Iterator(&head); }
    bool empty() const { return !head.IsLinked(); }
    T& front() const { return *begin(); }

    /// Takes the item out of the list it stood in before.
    void PushBack(T& item) {
        Node& node = item;
        node.Unlink();
        node.previous = head.previous;
        node.next = &head;
        head.previous->next = &node;
        head.previous = &node;
    }

    T* PopFront() {
        if (empty()) return nullptr;
        T& item = front();
        head.next->Unlink();
        return &item;
    }

    /// Moves every item of `other` to the end of this list.
    void Append(IntrusiveList& other) {
        if (other.empty()) return;
        other.head.next->previous = head.previous;
        head.previous->next = other.head.next;
        other.head.previous->next = &head;
        head.previous = other.head.previous;
        other.head.previous = other.head.next = &other.head;
    }

private:
    mutable Node head;
};

}  // namespace Platform
