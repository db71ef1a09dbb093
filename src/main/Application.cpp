#include "main/Application.h"
#include "main/Unit1.h"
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

SortivoWindows::SortivoWindows()
{
    QApplication::setApplicationName(QStringLiteral("Sortivo"));
    m_form1 = std::make_unique<TForm1>();
    TForm1& f = *m_form1;
    f.ritardi = new Tritardi(f);
    f.stat1 = new Tstat1(f);
    f.aggiorna = new Taggiorna(f);
    f.stat2 = new Tstat2(f);
    f.info = new Tinfo(&f);
    f.altri = new Taltri(f);
    f.migliori = new Tmigliori(f);
    f.distanze = new Tdistanze(f);
    f.consecutivi = new Tconsecutivi(f);
    f.ritardieuro = new TRitardieuro(f);
    f.fairness = new TFairness(f);
    f.importer = new TImport(f);
    f.figuresHelp = new TFiguresHelp(f);
    f.versionsWindow = new TVersions(f);
    f.tickets = new TTickets(f);
    f.ShowYourRows(); // the draw shown at start-up was shown before the player's rows were read
}

SortivoWindows::~SortivoWindows()
{
    TForm1& f = *m_form1;
    // The secondary windows are top-level and have no parent: delete them newest first.
    delete f.tickets;
    delete f.versionsWindow;
    delete f.figuresHelp;
    delete f.importer;
    delete f.fairness;
    delete f.ritardieuro;
    delete f.consecutivi;
    delete f.distanze;
    delete f.migliori;
    delete f.altri;
    delete f.stat2;
    delete f.aggiorna;
    delete f.stat1;
    delete f.ritardi;
}
