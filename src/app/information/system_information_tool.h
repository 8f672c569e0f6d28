// Finding and starting the system's own system-information tool; each platform has its own way.
#pragma once

namespace wyrdling {

class ProgramStarter;

// Windows: the command line under HKEY_LOCAL_MACHINE "SOFTWARE\Microsoft\Shared Tools\MSINFO", else
// MSINFO32.EXE in the folder under "SOFTWARE\Microsoft\Shared Tools Location". Elsewhere: the first
// desktop system-information tool found on the search path. False when nothing started; may throw.
bool startSystemInformationTool(ProgramStarter& starter);

}  // namespace wyrdling
