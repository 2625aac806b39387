// pValueTypes.h — registers the store's persistent value classes (points, contexts, texts, shapes,
// pictures, colours, text positions) with the type-code factory.
#pragma once

namespace pValueTypes {

// Idempotent; answers whether every class took its code.
bool registerAll();

} // namespace pValueTypes
