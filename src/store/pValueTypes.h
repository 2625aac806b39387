// pValueTypes.h — the store's persistent value classes (points, contexts, texts, shapes, pictures,
// colours, text positions): the type-code table knows them from the start, from this list.
#pragma once
#include "store/ddFactory.h"

#include <vector>

namespace pValueTypes {

struct Entry {
    qint32 code;
    const char *className;
    ddFactory::Maker maker;
};
// The store's value classes with their codes.
const std::vector<Entry> &all();

// Registers them again, as a check that each still holds its code; idempotent.
bool registerAll();

} // namespace pValueTypes
