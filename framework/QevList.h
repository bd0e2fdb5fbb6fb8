// The library's general list: a doubly linked list of nodes with one cursor.
// Every operation works at the cursor. A derived class allocates the nodes
// with room for its element and decides, in DestroyCurrent, what removing an
// element involves.
#ifndef GLYVANT_FRAMEWORK_QEV_LIST_H
#define GLYVANT_FRAMEWORK_QEV_LIST_H

#include <cstddef>

#include <windows.h>

#include "support/QevObject.h"

// The two links of a node. The element lives directly after them, so a
// derived node is this header followed by its element.
struct alignas(alignof(std::max_align_t)) QevListNode {
    QevListNode* previous = nullptr;  // null at the front
    QevListNode* next = nullptr;      // null at the end
};

class QevList : public virtual QevObject {
public:
    // The list's state is public, as owners read it (a group empties its list
    // while count is not 0). Change it only through the operations.
    UINT count = 0;
    QevListNode* first = nullptr;
    QevListNode* last = nullptr;
    QevListNode* current = nullptr;  // the cursor; null off either end
    BOOL beforeFirst = 0;            // Prev moved the cursor off the front
    BOOL afterLast = 0;              // Next moved the cursor off the end

    QevList() = default;
    QevList(const QevList&) = delete;
    QevList& operator=(const QevList&) = delete;

    // Removes the element at the cursor and disposes of it; must lower count
    // by one, because Clear repeats it until the list is empty. Called only
    // while the cursor is on a node.
    virtual void DestroyCurrent() = 0;
    // Frees nothing: a derived class whose nodes must be freed calls Clear in
    // its own destructor.
    ~QevList() override;

    BOOL First();
    BOOL Last();
    BOOL Next();
    BOOL Prev();
    // First, then Next n times.
    BOOL Seek(UINT n);
    BOOL IsValid() const;
    // The element of the cursor node; null when the cursor is on no node.
    void* CurrentData() const;

    // Links a node that the caller allocated in at the cursor and puts the
    // cursor on it; returns its element. A null node changes nothing.
    void* Insert(QevListNode* node);
    // Unlinks the cursor node and returns it for the caller to free; null
    // (and nothing changes) when the cursor is on no node.
    QevListNode* RemoveCurrent();
    // DestroyCurrent from the first element to the last.
    void Clear();

private:
    void SetCursor(QevListNode* node);
    void LinkBefore(QevListNode* node, QevListNode* at);
    void LinkAfter(QevListNode* node, QevListNode* at);
    static void* ElementOf(QevListNode* node);
};

#endif
