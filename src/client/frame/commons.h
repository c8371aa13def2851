#pragma once

// Commons: the library that the screens share: readiness checks, loaders and small helpers.

#include "client/frame/equip_checks.h"
#include "client/frame/helpers.h"
#include "client/frame/item_checks.h"
#include "client/frame/lineup.h"
#include "client/frame/loaders.h"
#include "client/frame/partner_checks.h"
#include "client/frame/role_checks.h"
