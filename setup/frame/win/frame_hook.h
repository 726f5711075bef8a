// The hook that finds the toolkit's frame window as it is created.
#pragma once

namespace frame {

void InstallFrameHook();
void RemoveFrameHook();

}  // namespace frame
