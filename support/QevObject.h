// The root class of every library and application class. Every class derives
// from it as a virtual base, so a complete object holds exactly one QevObject
// part and deleting through any base pointer destroys the whole object.
#ifndef GLYVANT_SUPPORT_QEV_OBJECT_H
#define GLYVANT_SUPPORT_QEV_OBJECT_H

class QevObject {
public:
    QevObject() = default;
    // Destroys the complete object; the only virtual operation of the root.
    virtual ~QevObject();
};

#endif
