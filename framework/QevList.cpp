#include "framework/QevList.h"

QevList::~QevList() = default;

void QevList::SetCursor(QevListNode* node) {
    current = node;
    beforeFirst = 0;
    afterLast = 0;
}

void* QevList::ElementOf(QevListNode* node) {
    return node ? static_cast<void*>(node + 1) : nullptr;
}

BOOL QevList::First() {
    SetCursor(first);
    return IsValid();
}

BOOL QevList::Last() {
    SetCursor(last);
    return IsValid();
}

BOOL QevList::Next() {
    if (current) {
        afterLast = 1;
        current = current->next;
        if (current) SetCursor(current);
    }
    return IsValid();
}

BOOL QevList::Prev() {
    if (current) {
        beforeFirst = 1;
        current = current->previous;
        if (current) SetCursor(current);
    }
    return IsValid();
}

BOOL QevList::Seek(UINT n) {
    First();
    for (UINT i = 0; i < n && current; ++i) Next();
    return IsValid();
}

BOOL QevList::IsValid() const {
    return count != 0 && current != nullptr;
}

void* QevList::CurrentData() const {
    return IsValid() ? ElementOf(current) : nullptr;
}

void* QevList::Insert(QevListNode* node) {
    if (!node) return nullptr;
    node->previous = node->next = nullptr;
    if (count == 0) {
        first = last = node;
    } else if (beforeFirst) {
        LinkBefore(node, first);
    } else if (afterLast || !current) {
        LinkAfter(node, last);
    } else {
        LinkAfter(node, current);
    }
    ++count;
    SetCursor(node);
    return ElementOf(node);
}

void QevList::LinkBefore(QevListNode* node, QevListNode* at) {
    node->next = at;
    node->previous = at->previous;
    if (at->previous) at->previous->next = node;
    at->previous = node;
    if (at == first) first = node;
}

void QevList::LinkAfter(QevListNode* node, QevListNode* at) {
    node->previous = at;
    node->next = at->next;
    if (at->next) at->next->previous = node;
    at->next = node;
    if (at == last) last = node;
}

QevListNode* QevList::RemoveCurrent() {
    if (!IsValid()) return nullptr;
    QevListNode* node = current;
    if (node->next) {
        SetCursor(node->next);
    } else if (node->previous) {
        SetCursor(node->previous);
    } else {
        SetCursor(nullptr);
    }
    if (node == first) first = node->next;
    if (node == last) last = node->previous;
    if (node->previous) node->previous->next = node->next;
    if (node->next) node->next->previous = node->previous;
    node->previous = node->next = nullptr;
    --count;
    return node;
}

void QevList::Clear() {
    First();
    while (count != 0) {
        UINT before = count;
        DestroyCurrent();
        // A DestroyCurrent that removed nothing would loop for ever.
        if (count >= before) break;
    }
}
