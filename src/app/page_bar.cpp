/*
 * Adds a first/back/page-box/next/tail row of paging controls to a caller's layout and returns
 * pointers to them, then sets their state from a PageControls value. The buttons start disabled,
 * and only ShowPageControls turns them on.
 */
#include "app/page_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace selvane {

// Adds the five controls to the layout in order after anything the caller has added, such as the
// stretch and ComboBox2.
PageBar AddPageControls(QWidget *bar, QHBoxLayout *layout, int pageBoxWidth)
{
    const auto button = [bar](const char *text) {
        auto *b = new QPushButton(QString::fromUtf8(text), bar);
        b->setEnabled(false);
        b->setFixedHeight(21);
        return b;
    };
    PageBar controls;
    controls.first = button("首页");
    controls.back = button("上页");
    controls.pages = new QComboBox(bar);
    controls.pages->setMaxVisibleItems(12);
    controls.pages->setFixedWidth(pageBoxWidth);
    controls.next = button("下页");
    controls.tail = button("尾页");
    for (QWidget *w : std::initializer_list<QWidget *>{controls.first, controls.back, controls.pages, controls.next,
                                                       controls.tail})
        layout->addWidget(w);
    return controls;
}

void ShowPageControls(const PageBar &bar, const PageControls &controls)
{
    bar.first->setEnabled(controls.firstAndBack);
    bar.back->setEnabled(controls.firstAndBack);
    bar.next->setEnabled(controls.nextAndTail);
    bar.tail->setEnabled(controls.nextAndTail);
    // Page entries are rebuilt on every call, and the selection is set from controls.selected.
    bar.pages->clear();
    for (const std::string &entry : controls.entries)
        bar.pages->addItem(QString::fromStdString(entry));
    bar.pages->setCurrentIndex(controls.selected);
}

}  // namespace selvane
