// The preemptive raise of partner's weak two or weak jump overcall over
// their call: the first case that holds ends the rule. {t} is partner's
// suit. The raise is made not vulnerable (unless both sides are not and no
// honour of {t} is held) and vulnerable only with 5 or more points in {t};
// the call not made is kept as a lesser candidate.
#pragma once

namespace bid {

inline constexpr char kPreemptiveRaiseTest[] =
    "weVulnerable and theyVulnerable and pts({t}) = 0 -> Pass, 3{t}:1; "
    "weVulnerable and not theyVulnerable and pts({t}) <= 1 -> Pass, 3{t}:1; "
    "weVulnerable and pts({t}) <= 4 -> Pass, 3{t}:2; "
    "not weVulnerable and not theyVulnerable and pts({t}) = 0 -> Pass, 3{t}:2; "
    "otherwise -> 3{t}, Pass:2";

}  // namespace bid
