#pragma once

namespace engine {

// The function of a product's factor: sh or ch. The engine's internal texts write them sin
// and cos.
enum class HyperbolicFunction { Sh, Ch };

}  // namespace engine
