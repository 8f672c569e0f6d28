// The captions and label texts of the About, Information and Register windows.
#pragma once

#include <QString>

namespace wyrdling {

QString aboutCaption();
QString aboutDescription();

QString helpCaption();
// The instructions of the Information window: 28 lines joined by CR LF.
QString helpText();

QString registerCaption();
QString registerAppeal();
// " To:" and the distributor's five address lines, each on its own line and indented.
QString registerAddress();
QString registerEmail();

}  // namespace wyrdling
