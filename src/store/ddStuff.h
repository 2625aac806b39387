// ddStuff.h — the row group of one stored object (its owner): reads and writes the owner's
// properties by system name. The owner's own rows gather at the front of the group.
#pragma once
#include "store/ddRef.h"

class ddStuff : public ddRef {
public:
    ddStuff() = default;
    explicit ddStuff(const ddIDPtr &owner) { setGather(owner); }

    const ddIDPtr &owner() const { return ownerID; }
    void setGather(const ddIDPtr &owner); // sets the owner, then gather()
    void gather();

    ddValue at(const QString &name);
    ddValue at(const QString &name, const ddValue &defaultValue);
    // Stores value at name: the first row with that property, or a new row. Answers false when
    // there is no owner or the store refused the change.
    bool setAt(const QString &name, const ddValue &value);
    ddIDPtr asIDat(const QString &name);
    int insert(const QString &name, const ddValue &value); // also when the property has rows
    ddValue remove(const QString &name);
    bool remove(const QString &name, const ddValue &value);

    void loopStart(const QString &name);
    ddValue loopNext();
    void scanStart();
    ddValue scanNext();
    ddIDPtr scanWhatProp() const;

    bool isUpToDate();
    void populate(const ddDepotPtr &depot, int row, qint32 mark) override;

private:
    ddDepotPtr store() const;
    ddIDPtr property(const QString &name) const;
    int find(const ddIDPtr &prp, int from = 0) const; // position of the first live entry with prp

    ddIDPtr ownerID;
    ddIDPtr loopTag;
    int loopIndex = 0;
};
