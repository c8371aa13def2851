/*
 * Keeps one program-wide count of live registrations, raised by the constructor and lowered by the
 * destructor.
 */
#include "engine/base/ticket.h"

namespace kiv {
namespace {

int registrations = 0;

}  // namespace

Registration::Registration() { ++registrations; }
Registration::~Registration() { --registrations; }
int Registration::alive() { return registrations; }

}  // namespace kiv
