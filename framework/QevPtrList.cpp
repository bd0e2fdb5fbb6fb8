#include "framework/QevPtrList.h"

#include <new>

QevPtrList::~QevPtrList() {
    Clear();
}

void QevPtrList::DestroyCurrent() {
    delete reinterpret_cast<Node*>(RemoveCurrent());
}

QevPtrList& QevPtrList::Add(QevObject* pointer) {
    Node* node = new (std::nothrow) Node{};
    if (node) *static_cast<QevObject**>(Insert(&node->links)) = pointer;
    return *this;
}

QevObject* QevPtrList::GetCurrent() const {
    QevObject** element = static_cast<QevObject**>(CurrentData());
    return element ? *element : nullptr;
}

void QevPtrList::SetCurrent(QevObject* pointer) {
    QevObject** element = static_cast<QevObject**>(CurrentData());
    if (element) *element = pointer;
}

QevPtrList& QevPtrList::Take(QevObject*& pointer) {
    pointer = GetCurrent();
    if (IsValid()) DestroyCurrent();
    return *this;
}
