#pragma once

namespace Platform {

/// How a motion spreads over its time. The back eases overshoot; `Flash` goes there, back and there again.
enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InBack, OutBack, Flash };

/// The progress at `t`: exactly 0 up to 0, and exactly 1 from 1 on.
float Evaluate(Ease ease, float t);

}  // namespace Platform
