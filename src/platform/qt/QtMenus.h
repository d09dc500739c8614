#pragma once

#include "ui/platform/NativeMenus.h"

#include <QPointer>

class FormWidget;
class QMenu;
class QMenuBar;
class QWidget;

// A form window's menus as Qt widgets: a QMenuBar above the client area and QMenu popups. Their
// shortcuts are shown only: the form answers the keys itself. A choice reaches the form from the
// event loop, once the menu has closed, so that the form may rebuild or destroy its menus.
class QtMenus final : public NativeMenus {
public:
    explicit QtMenus(FormWidget& form);
    // The bar goes and the client area keeps its size.
    ~QtMenus() override;
    QtMenus(const QtMenus&) = delete;
    QtMenus& operator=(const QtMenus&) = delete;

    void SetMenuBar(std::span<const MenuEntry> entries) override;
    void ShowPopup(std::span<const MenuEntry> entries, TPointF at) override;

private:
    // Adds the entries to a menu bar or a menu.
    void Fill(QWidget& menu, std::span<const MenuEntry> entries);

    // The window may go first: then its children, the bar and the popup, have gone with it.
    QPointer<FormWidget> form_;
    QPointer<QMenuBar> bar_;
    QPointer<QMenu> popup_;
};
