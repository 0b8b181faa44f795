#pragma once

#include <QObject>
#include <utility>

namespace Brevant {

/// The base of objects that screens bind to. Like every `QObject` it belongs to the GUI thread.
class BindableBase : public QObject
{
public:
    using QObject::QObject;

protected:
    /// Stores the value and emits the signal, but only when the value differs; tells whether it did.
    template <class T, class Owner>
    bool SetProperty(T& storage, std::type_identity_t<T> value, void (Owner::*changed)())
    {
        if (storage == value)
            return false;
        storage = std::move(value);
        Q_EMIT(static_cast<Owner*>(this)->*changed)();
        return true;
    }
};

} // namespace Brevant

// It has no meta-object of its own, and QML's tools lose track of a class whose base they do not know.
#ifdef Q_MOC_RUN
#define BindableBase QObject
#endif
