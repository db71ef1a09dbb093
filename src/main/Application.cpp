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

namespace {
template <typename W>
void buildOnFirstUse(WindowSlot<W>& slot, TForm1& form1)
{
    slot.setBuilder([&form1] { return new W(form1); });
}
}

SortivoWindows::SortivoWindows()
{
    QApplication::setApplicationName(QStringLiteral("Sortivo"));
    useQuickCalendarArrows();
    m_form1 = std::make_unique<TForm1>();
    TForm1& f = *m_form1;
    // Nothing of the other windows is seen at start-up: each is built when first reached, which
    // every operation that reads or fills one of its controls does through the slot.
    buildOnFirstUse(f.ritardi, f);
    buildOnFirstUse(f.stat1, f);
    buildOnFirstUse(f.aggiorna, f);
    buildOnFirstUse(f.stat2, f);
    f.info.setBuilder([&f] { return new Tinfo(&f); });
    buildOnFirstUse(f.altri, f);
    buildOnFirstUse(f.migliori, f);
    buildOnFirstUse(f.distanze, f);
    buildOnFirstUse(f.consecutivi, f);
    buildOnFirstUse(f.ritardieuro, f);
    buildOnFirstUse(f.fairness, f);
    buildOnFirstUse(f.importer, f);
    buildOnFirstUse(f.figuresHelp, f);
    buildOnFirstUse(f.versionsWindow, f);
    buildOnFirstUse(f.tickets, f);
    f.ShowYourRows(); // the draw shown at start-up was shown before the player's rows were read
}

void SortivoWindows::buildAll()
{
    TForm1& f = *m_form1;
    f.ritardi.get();
    f.stat1.get();
    f.aggiorna.get();
    f.stat2.get();
    f.info.get();
    f.altri.get();
    f.migliori.get();
    f.distanze.get();
    f.consecutivi.get();
    f.ritardieuro.get();
    f.fairness.get();
    f.importer.get();
    f.figuresHelp.get();
    f.versionsWindow.get();
    f.tickets.get();
}

SortivoWindows::~SortivoWindows()
{
    TForm1& f = *m_form1;
    // No window going away may build another.
    f.ritardi.close();
    f.stat1.close();
    f.aggiorna.close();
    f.stat2.close();
    f.info.close();
    f.altri.close();
    f.migliori.close();
    f.distanze.close();
    f.consecutivi.close();
    f.ritardieuro.close();
    f.fairness.close();
    f.importer.close();
    f.figuresHelp.close();
    f.versionsWindow.close();
    f.tickets.close();
    // The secondary windows are top-level and have no parent: delete those built, in the
    // reverse of the order above.
    f.tickets.destroy();
    f.versionsWindow.destroy();
    f.figuresHelp.destroy();
    f.importer.destroy();
    f.fairness.destroy();
    f.ritardieuro.destroy();
    f.consecutivi.destroy();
    f.distanze.destroy();
    f.migliori.destroy();
    f.altri.destroy();
    f.stat2.destroy();
    f.aggiorna.destroy();
    f.stat1.destroy();
    f.ritardi.destroy();
}
