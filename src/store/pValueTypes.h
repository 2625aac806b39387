// pValueTypes.h — the store's persistent value classes (points, contexts, texts, shapes, pictures,
// colours, text positions) in the type-code factory, where they are known from the start; this
// registers them again, as a check that each still holds its code.
#pragma once

namespace pValueTypes {

// Idempotent; answers whether every class holds its code.
bool registerAll();

} // namespace pValueTypes
