#include "files/in_place_rewrite.h"

#include <QCoreApplication>

#include "files/save_steps.h"

namespace wyrdling {

void InPlaceRewrite::writeOver(const QByteArray& bytes) {
  passSaveStep(SaveStep::EarlierContentKept);
  if (writeContent(bytes)) {
    removeSpareCopy();
    return;
  }
  const WyrdlingError failure = lastFailure();
  // The earlier content goes back over room the file already had, so a full disk does not stop it.
  if (putBackEarlierContent()) {
    removeSpareCopy();
    throw failure;
  }
  throw failure.describedAs(QCoreApplication::translate("FileErrors", "%1; its earlier content is kept in %2")
                                .arg(failure.description(), spareCopyShownPath()));
}

}  // namespace wyrdling
