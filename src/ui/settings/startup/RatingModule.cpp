#include "ui/settings/startup/RatingModule.h"

#include "common/web/QuillonUrl.h"
#include "common/web/WebBrowser.h"

namespace Brevant {

bool RatingModule::ShowRatingDialog()
{
    return WebBrowser::OpenUrl(QuillonUrl::ReviewAppUrl());
}

} // namespace Brevant
