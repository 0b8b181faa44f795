#pragma once

#include "common/errors/Exception.h"

namespace Brevant {

/// Ends a paged read that a service would keep going for ever.
class PageLimit
{
public:
    /// `name` begins the error's message.
    PageLimit(QString name, int maxPages) : name_(std::move(name)), maxPages_(maxPages) {}

    /// Call it before asking for a page. Throws when that would be one too many.
    void BeginPage()
    {
        if (++pages_ > maxPages_) {
            throw Exception(name_ +
                            QString(" max loop count reached=%1, totalChangeCount=%2").arg(pages_).arg(changes_));
        }
    }

    void AddChanges(size_t count) { changes_ += count; }
    size_t TotalChangeCount() const { return changes_; }

private:
    QString name_;
    int maxPages_;
    int pages_ = 0;
    size_t changes_ = 0;
};

} // namespace Brevant
