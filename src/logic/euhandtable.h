// The fixed table of hand values worth a bid, behind evaluatehand.
#pragma once

#include <cstdint>

// 2 bid alone, 1 bid, 0 pass, for a hand value formed by gethandvalue.
int judgehandvalue(std::int32_t handvalue);
