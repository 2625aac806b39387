// booklet.h — what the application calls once at start-up: the page layout view joins the
// workspace's view factory and the booklet's stored settings join the store's factory.
#pragma once

namespace booklet {
void install();
} // namespace booklet
