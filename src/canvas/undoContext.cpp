// undoContext.cpp — one record of the undo history.
#include "canvas/undoContext.h"

undoContext::undoContext(const std::shared_ptr<undoABLE> &responder) : undoResp(responder) {}

std::shared_ptr<undoABLE> undoContext::responder() { return undoResp.lock(); }
