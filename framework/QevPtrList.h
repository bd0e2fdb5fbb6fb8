// A QevList of object pointers. The list owns its nodes, not the objects the
// pointers point to.
#ifndef GLYVANT_FRAMEWORK_QEV_PTR_LIST_H
#define GLYVANT_FRAMEWORK_QEV_PTR_LIST_H

#include "framework/QevList.h"

class QevPtrList : public QevList {
public:
    QevPtrList() = default;
    // Removes the node at the cursor and frees it; the object it points to is
    // left alone. Nothing happens when the cursor is on no node.
    void DestroyCurrent() override;
    // Clear.
    ~QevPtrList() override;

    // Inserts a node holding the pointer at the cursor. When no node can be
    // allocated the list is left unchanged.
    QevPtrList& Add(QevObject* pointer);
    // The pointer at the cursor; null when the cursor is on no node.
    QevObject* GetCurrent() const;
    // Replaces the pointer at the cursor; nothing without a valid cursor.
    void SetCurrent(QevObject* pointer);
    // Moves the pointer at the cursor into pointer and removes its node;
    // without a valid cursor pointer becomes null and nothing is removed.
    QevPtrList& Take(QevObject*& pointer);

private:
    struct Node {
        QevListNode links;
        QevObject* element;
    };
    static_assert(offsetof(Node, element) == sizeof(QevListNode),
                  "the element must follow the links directly");
};

#endif
