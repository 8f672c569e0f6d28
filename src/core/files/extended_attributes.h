// A file's extended attributes, its POSIX access list (system.posix_acl_access) among them, carried
// over to a new copy that is to take the file's place.
#pragma once

namespace wyrdling {

// Gives the file open as `to` exactly the extended attributes of the file open as `from`, removing
// those `to` got by itself (such as an access list its folder gives every new file). false, with
// errno set, when that cannot be done, such as for an attribute only a privileged user may set.
bool copyExtendedAttributes(int from, int to);

}  // namespace wyrdling
