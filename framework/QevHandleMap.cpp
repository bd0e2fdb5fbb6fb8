#include "framework/QevHandleMap.h"

#include <new>

QevHandleMap::QevHandleMap(UINT capacity_)
    : capacity(capacity_),
      keys(new (std::nothrow) Key[capacity_ ? capacity_ : 1]()),
      values(new (std::nothrow) Value[capacity_ ? capacity_ : 1]) {
    // Without both arrays the map has no slots at all.
    if (!keys || !values) capacity = 0;
}

QevHandleMap::~QevHandleMap() {
    delete[] keys;
    delete[] values;
}

BOOL QevHandleMap::Insert(Key key, Value value) {
    if (key == 0) return 0;
    for (UINT slot = 0; slot < capacity; ++slot) {
        if (keys[slot] != 0) continue;
        keys[slot] = key;
        values[slot] = value;
        lastHit = slot;
        if (slot > highWater) highWater = slot;
        return 1;
    }
    return 0;
}

QevHandleMap::Value QevHandleMap::Find(Key key) {
    if (key == 0 || capacity == 0) return nullptr;
    // Downward from the last hit to slot 0, then upward to highWater.
    for (UINT slot = lastHit + 1; slot-- > 0;) {
        if (keys[slot] == key) return values[lastHit = slot];
    }
    for (UINT slot = lastHit + 1; slot <= highWater; ++slot) {
        if (keys[slot] == key) return values[lastHit = slot];
    }
    return nullptr;
}

void QevHandleMap::Remove(Key key) {
    if (key == 0) return;
    UINT slot = 0;
    while (slot <= highWater && slot < capacity && keys[slot] != key) ++slot;
    if (slot > highWater || slot >= capacity) return;
    keys[slot] = 0;
    while (highWater > 0 && keys[highWater] == 0) --highWater;
}
