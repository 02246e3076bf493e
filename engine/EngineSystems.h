#pragma once
// Creates every engine system of a world, in frame order (engine/core/FrameOrder.h),
// when the world starts. A program's worlds start this way; a system a bare world
// (a test's) asks for later is still made on first use, in the same place of the frame.
namespace eng {

class World;
void StartEngineSystems(World& world);

}  // namespace eng
