// The praise popups a run of steps passed in one fall earns, with their looks.
#pragma once

#include <cstdint>
#include <vector>

enum class PraiseStyle { Unchanged, Bold, BoldItalic };

struct Praise {
    std::int64_t run;
    std::vector<const char*> texts;  // one at random
    PraiseStyle style;
};

// Exact runs only: a fall that passes two steps at once can skip a row.
inline const Praise kPraiseTable[] = {
    {4, {"Good", "Nice", "Well Done!", "Good Job"}, PraiseStyle::Unchanged},
    {8, {"Great!", "Wow!", "Awesome!", "Excellent!"}, PraiseStyle::Unchanged},
    {15, {"AMAZING!", "UNBELIEVABLE!", "INCREDIBLE!", "OUTSTANDING!"}, PraiseStyle::Bold},
    {24, {"AAGGGHHHH!", "!!!!!!!", "OUT THE STRATSOSPHERE"}, PraiseStyle::BoldItalic},
};
