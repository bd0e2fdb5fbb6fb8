// A fixed-capacity table from window handle to window object, searched from
// the slot of the last hit so that a run of messages for one window costs one
// comparison. It never grows and allocates nothing after construction.
#ifndef GLYVANT_FRAMEWORK_QEV_HANDLE_MAP_H
#define GLYVANT_FRAMEWORK_QEV_HANDLE_MAP_H

#include <windows.h>

#include "support/QevObject.h"

class QevWindow;

class QevHandleMap : public virtual QevObject {
public:
    typedef HWND Key;            // 0 marks an empty slot
    typedef QevWindow* Value;

    explicit QevHandleMap(UINT capacity);
    QevHandleMap(const QevHandleMap&) = delete;
    QevHandleMap& operator=(const QevHandleMap&) = delete;
    // Frees both arrays.
    ~QevHandleMap() override;

    // Puts the pair in the lowest empty slot, without looking for the key
    // first. Returns 0 and stores nothing when every slot is in use or the
    // key is 0, else 1.
    BOOL Insert(Key key, Value value);
    // The value stored with key; null when absent.
    Value Find(Key key);
    // Empties the slot that holds key; nothing when key is absent.
    void Remove(Key key);

    UINT Capacity() const { return capacity; }
    UINT HighWater() const { return highWater; }
    UINT LastHit() const { return lastHit; }

private:
    UINT capacity;
    UINT highWater = 0;  // highest slot index that may hold a key
    UINT lastHit = 0;    // slot of the last successful Find or last Insert
    Key* keys;
    Value* values;
};

#endif
