/*
 * Draws the window's pictures at run time with QPainter instead of loading files. Each one starts
 * from a transparent pixmap from Blank. Labelled paints the rounded, coloured badge with white
 * centred text that the search button, notebook pages and category icons share. The heart, diamond
 * and crown paths scale to any rectangle, so CreditEntry can repeat them in fixed cells.
 */
#include "app/pictures.h"

#include "categories/category_icons.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace selvane::pictures {
namespace {

QPixmap Blank(int width, int height)
{
    QPixmap pixmap(width, height);
    // A new QPixmap has undefined contents, so filling it transparent keeps the unpainted corners
    // see-through.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPainterPath Heart(QRectF r)
{
    QPainterPath path;
    path.moveTo(r.center().x(), r.bottom());
    // Two mirrored cubic curves run from the bottom tip and meet at a notch 30% down from the top,
    // which gives the heart its two lobes.
    path.cubicTo(r.left(), r.center().y(), r.left() + r.width() * 0.1, r.top(), r.center().x(), r.top() + r.height() * 0.3);
    path.cubicTo(r.right() - r.width() * 0.1, r.top(), r.right(), r.center().y(), r.center().x(), r.bottom());
    return path;
}

QPainterPath Diamond(QRectF r)
{
    QPainterPath path;
    path.moveTo(r.center().x(), r.top());
    path.lineTo(r.right(), r.top() + r.height() * 0.35);
    path.lineTo(r.center().x(), r.bottom());
    path.lineTo(r.left(), r.top() + r.height() * 0.35);
    path.closeSubpath();
    return path;
}

QPainterPath Crown(QRectF r)
{
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    // The outline rises from the bottom-left to a post at 25% from the top, dips to a valley at
    // 55%, and peaks at the top centre, then mirrors on the right.
    path.lineTo(r.left(), r.top() + r.height() * 0.25);
    path.lineTo(r.left() + r.width() * 0.3, r.top() + r.height() * 0.55);
    path.lineTo(r.center().x(), r.top());
    path.lineTo(r.right() - r.width() * 0.3, r.top() + r.height() * 0.55);
    path.lineTo(r.right(), r.top() + r.height() * 0.25);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

QPixmap Labelled(int width, int height, QColor fill, const QString &text, int pointSize)
{
    QPixmap pixmap = Blank(width, height);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(fill.darker(130));
    painter.setBrush(fill);
    // The half-pixel offset and the one-pixel-smaller size keep the antialiased border inside the
    // pixmap.
    painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 3, 3);
    QFont font = painter.font();
    // pointSize is applied as a pixel size, so the text height does not follow screen DPI.
    font.setPixelSize(pointSize);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter, text);
    return pixmap;
}

}  // namespace

QPixmap SearchButton()
{
    QPixmap pixmap = Labelled(57, 31, QColor(255, 102, 0), QStringLiteral("搜 索"), 14);
    return pixmap;
}

QPixmap SortEntry(int sortIndex)
{
    static const std::array<const char *, 5> kOrders{
        "推广量从高到低", "价格从低到高", "价格从高到低", "信用从高到低", "推广次数从高到低",
    };
    QPixmap pixmap = Blank(103, 14);
    QPainter painter(&pixmap);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    // at() throws std::out_of_range for a sortIndex outside 0 to 4 instead of reading past the
    // table.
    painter.drawText(pixmap.rect(), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(kOrders.at(sortIndex)));
    return pixmap;
}

QPixmap CreditEntry(int creditIndex)
{
    // For example, creditIndex 7 gives level 1 and count 3: three blue diamonds.
    const int level = creditIndex / 5;  // hearts, diamonds, crowns, golden crowns
    const int count = creditIndex % 5 + 1;
    static const std::array<QColor, 4> kColours{QColor(232, 32, 32), QColor(40, 110, 230), QColor(30, 90, 200),
                                                QColor(230, 170, 0)};
    QPixmap pixmap = Blank(88, 22);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Levels 2 and 3 both draw the crown and differ only in colour.
    painter.setPen(kColours[level].darker(140));
    painter.setBrush(kColours[level]);
    for (int i = 0; i < count; ++i) {
        // Cells are 14 pixels wide on a 17-pixel pitch from x = 2, so five shapes end at x = 84,
        // inside the 88-pixel width.
        const QRectF cell(2 + i * 17, 4, 14, 14);
        painter.drawPath(level == 0 ? Heart(cell) : level == 1 ? Diamond(cell) : Crown(cell));
    }
    return pixmap;
}

QIcon NotebookPage(int page)
{
    static const std::array<QColor, 4> kColours{QColor(255, 120, 0), QColor(0, 140, 220), QColor(40, 170, 80),
                                                QColor(220, 40, 80)};
    static const std::array<const char *, 4> kGlyphs{"类", "卖", "频", "活"};
    // at() bounds both tables, so a page outside 0 to 3 throws.
    return QIcon(Labelled(16, 16, kColours.at(page), QString::fromUtf8(kGlyphs.at(page)), 11));
}

QPixmap Calculator()
{
    QPixmap pixmap = Blank(25, 25);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(QColor(230, 230, 230));
    // The picture is a body, a green display and a 3 by 3 grid of keys, each 2.5 by 2, spaced 4.5
    // across and 3.7 down.
    painter.drawRoundedRect(QRectF(3.5, 1.5, 18, 22), 2, 2);
    painter.setBrush(QColor(170, 210, 170));
    painter.drawRect(QRectF(6.5, 4.5, 12, 5));
    painter.setBrush(QColor(90, 90, 90));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            painter.drawRect(QRectF(6.5 + col * 4.5, 12 + row * 3.7, 2.5, 2));
    return pixmap;
}

QPixmap Browser()
{
    QPixmap pixmap = Blank(25, 25);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 100, 200), 1.5));
    painter.setBrush(QColor(200, 225, 255));
    painter.drawEllipse(QRectF(2.5, 2.5, 20, 20));
    painter.drawEllipse(QRectF(8.5, 2.5, 8, 20));
    painter.drawLine(QPointF(2.5, 12.5), QPointF(22.5, 12.5));
    return pixmap;
}

QIcon Category(int iconIndex)
{
    // Each icon gets its own hue and the first character of the category it stands for.
    const QColor colour = QColor::fromHsv((iconIndex * 47) % 360, 170, 215);
    // Icon 0 gets its own glyph, and icon k takes the first character of table entry k - 1, read
    // as UTF-8. Hues step by 47 degrees, so icon 8 gets 376 mod 360 = 16.
    const QString glyph = iconIndex == 0 ? QStringLiteral("全")
                                         : QString::fromUtf8(CategoryIconNames.at(iconIndex - 1).data(),
                                                             static_cast<qsizetype>(CategoryIconNames.at(iconIndex - 1).size()))
                                               .left(1);
    return QIcon(Labelled(16, 16, colour, glyph, 11));
}

}  // namespace selvane::pictures
