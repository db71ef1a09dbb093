#include "main/Application.h"
#include "main/Unit1.h"
#include "platform/Widgets.h"
#include "windows/FairnessWindow.h"
#include "windows/FiguresHelp.h"
#include "windows/ImportWindow.h"
#include "windows/TicketsWindow.h"
#include "windows/Unit10.h"
#include "windows/Unit11.h"
#include "windows/Unit14.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"
#include "windows/Unit9.h"
#include "windows/VersionsWindow.h"

#include <QApplication>

#include <algorithm>
#include <functional>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {
// Every secondary window of the main window, in the order they are built and closed.
template <typename F>
void eachWindowSlot(TForm1& f, F&& fn)
{
    std::apply([&fn](auto&... slot) { (fn(slot), ...); },
               std::tie(f.ritardi, f.stat1, f.aggiorna, f.stat2, f.info, f.altri, f.migliori, f.distanze, f.consecutivi,
                        f.ritardieuro, f.fairness, f.importer, f.figuresHelp, f.versionsWindow, f.tickets));
}
}

SortivoWindows::SortivoWindows()
{
    QApplication::setApplicationName(QStringLiteral("Sortivo"));
    useQuickStandardIcons();
    m_form1 = std::make_unique<TForm1>();
    TForm1& f = *m_form1;
    // Nothing of the other windows is seen at start-up: each is built when first reached, which
    // every operation that reads or fills one of its controls does through the slot.
    eachWindowSlot(f, [&f](auto& slot) {
        using W = typename std::remove_reference_t<decltype(slot)>::Window;
        slot.setBuilder([&f]() -> W* {
            if constexpr (std::is_constructible_v<W, TForm1&>)
                return new W(f);
            else
                return new W(&f);
        });
    });
    f.ShowYourRows(); // the draw shown at start-up was shown before the player's rows were read
}

void SortivoWindows::buildAll()
{
    eachWindowSlot(*m_form1, [](auto& slot) { slot.get(); });
}

SortivoWindows::~SortivoWindows()
{
    // No window going away may build another.
    eachWindowSlot(*m_form1, [](auto& slot) { slot.close(); });
    // The secondary windows are top-level and have no parent: delete those built, in the
    // reverse of the order they were listed in.
    std::vector<std::function<void()>> destroy;
    eachWindowSlot(*m_form1, [&destroy](auto& slot) { destroy.emplace_back([&slot] { slot.destroy(); }); });
    std::for_each(destroy.rbegin(), destroy.rend(), [](const auto& step) { step(); });
}
