/*
 * Runs a print job over one of three outputs: a PDF written aside (pdf_), or a QPdfWriter or
 * QPrinter held in dispositivo_. Abre sets up the output and starts the painter, the caller draws
 * through Pintor and turns pages with Nueva_Pagina, and Cierra or Abandona ends the job. Whether
 * pdf_ is set tells the later steps which kind of output they have. ruta_ is filled only for PDF
 * jobs and names the file to remove when a job fails or is abandoned.
 */
#include "view/trabajo_impresion.h"

#include "core/ficheros.h"
#include "core/numeros_texto.h"
#include "view/impresora.h"
#include "view/pdf_aparte.h"
#include "work/proceso.h"
#include "work/ventana.h"
#include "platform/cede.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogos.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace qlm {

namespace {

// The whole sheet: listings keep their own margins.
QMarginsF margenes(Trabajo_Impresion::Orientacion) { return QMarginsF(0, 0, 0, 0); }

// The page of a paper given as it stands (or A4 in the job's orientation): a standard size keeps
// its name, so a viewer or a printer knows it.
QPageLayout hoja(Trabajo_Impresion::Orientacion o, QSizeF papel) {
    // A QSizeF never given a value is -1 × -1, which counts as empty, so a job without Papel gets
    // A4.
    if (papel.isEmpty())
        return QPageLayout(QPageSize(QPageSize::A4),
                           o == Trabajo_Impresion::Orientacion::Apaisada ? QPageLayout::Landscape : QPageLayout::Portrait,
                           margenes(o), QPageLayout::Millimeter);
    // Standard sizes are matched upright, so a sheet lying across is turned first and the layout
    // turns it back: 420 × 297 becomes 297 × 420, is known as A3 and is laid out Landscape. A
    // square sheet stays Portrait.
    const bool apaisada = papel.width() > papel.height();
    const QPageSize tamano(apaisada ? papel.transposed() : papel, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(tamano, apaisada ? QPageLayout::Landscape : QPageLayout::Portrait, margenes(o),
                       QPageLayout::Millimeter);
}

} // namespace

QString Pdf_Fichero_Elige(const QString& documento) {
    const QString q = QStringLiteral("Quiloma"), clave = QStringLiteral("PDF");
    const QString k = QStringLiteral("Directorio y Nombre");
    const QString carpeta = Ajuste_Lee(q, clave, k, Carpeta_Inicial());
    Ajuste_Guarda_Seccion(QStringLiteral("Quiloma_Carpeta"), k, carpeta);
    Peticion_Fichero p;
    p.titulo_programa = q;
    p.titulo = QStringLiteral("Guardar PDF");
    p.filtro = QStringLiteral("PDF|*.pdf");
    QString nombre = documento.trimmed();
    // A slash in the name would be read as a folder: "Planta 1/500" is proposed as "Planta
    // 1-500.pdf".
    nombre.replace(u'/', u'-').replace(u'\\', u'-');
    p.nombre = (nombre.isEmpty() ? QStringLiteral("Quiloma") : nombre) + QStringLiteral(".pdf");
    p.carpeta = carpeta;
    p.guardar = true;
    QString ruta = Dialogo_Fichero(p);
    if (ruta.isEmpty()) return ruta;
    if (!ruta.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) ruta += QStringLiteral(".pdf");
    Ajuste_Guarda(q, clave, k, S_Extrae_Ruta_de_Nombre(ruta));
    return ruta;
}

Trabajo_Impresion::Trabajo_Impresion() = default;

Trabajo_Impresion::~Trabajo_Impresion() {
    // Asked first because ruta_ still names the finished file after a successful Cierra, and
    // Abandona would remove it.
    if (Abierto()) Abandona();
}

// Turns false once the pages end, even if a file written aside is still waiting for Cierra.
bool Trabajo_Impresion::Abierto() const { return pintor_ && pintor_->isActive(); }

int Trabajo_Impresion::Resolucion() const { return Impresora_Resolucion; }

bool Trabajo_Impresion::Abre(const QString& documento, Orientacion o, const QString& impresora, const QString& ruta) {
    if (Abierto()) Abandona();
    paginas_ = 0;
    orientacion_ = o;
    ruta_.clear();
    if (impresora == Impresora_Pdf() && aparte_) {
        const QString destino = ruta.isEmpty() ? Pdf_Fichero_Elige(documento) : ruta;
        if (destino.isEmpty()) return false;
        ruta_ = destino;
        pdf_ = std::make_unique<Pdf_Aparte>(destino, Impresora_Resolucion, hoja(o, papel_), QStringLiteral("Quiloma"),
                                            titulo_.isEmpty() ? documento : titulo_);
    } else if (impresora == Impresora_Pdf()) {
        const QString destino = ruta.isEmpty() ? Pdf_Fichero_Elige(documento) : ruta;
        if (destino.isEmpty()) return false;
        auto pdf = std::make_unique<QPdfWriter>(destino);
        pdf->setResolution(Impresora_Resolucion);
        pdf->setPageLayout(hoja(o, papel_));
        pdf->setCreator(QStringLiteral("Quiloma"));
        pdf->setTitle(titulo_.isEmpty() ? documento : titulo_);
        dispositivo_ = std::move(pdf);
        ruta_ = destino;
    } else {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setPrinterName(impresora);
        if (!p->isValid()) {
            MsgBox(QStringLiteral("La impresora ") + impresora + QStringLiteral(" no está disponible."), msg::Exclamacion,
                   QStringLiteral("Imprimir"));
            return false;
        }
        p->setResolution(Impresora_Resolucion);
        p->setPageLayout(hoja(o, papel_));
        p->setDocName(documento);
        dispositivo_ = std::move(p);
    }
    pintor_ = std::make_unique<QPainter>();
    const bool empezado = pdf_ ? pdf_->Abierto() && pintor_->begin(pdf_->Dispositivo()) : pintor_->begin(dispositivo_.get());
    if (!empezado) {
        pintor_.reset();
        pdf_.reset();
        dispositivo_.reset();
        // For a printer ruta_ is empty, which selects the printer's message; it is cleared only
        // after the text and the removal have used it.
        MsgBox(ruta_.isEmpty() ? QStringLiteral("No se puede imprimir en ") + impresora
                               : QStringLiteral("No se puede escribir el fichero ") + ruta_,
               msg::Critico, QStringLiteral("Imprimir"));
        if (!ruta_.isEmpty()) QFile::remove(ruta_);
        ruta_.clear();
        return false;
    }
    medidas_toma();
    // Starting the painter already begins the first page, so a document of three pages takes two
    // calls of Nueva_Pagina.
    paginas_ = 1;
    return true;
}

void Trabajo_Impresion::medidas_toma() {
    // Read from the layout the output holds, not from the one asked for, so Ancho and Alto follow
    // the area really given.
    const QRect r = (pdf_ ? pdf_->Hoja() : dispositivo_->pageLayout()).paintRectPixels(Impresora_Resolucion);
    ancho_ = r.width();
    alto_ = r.height();
}

void Trabajo_Impresion::Papel(QSizeF mm) { papel_ = mm; }

// Needs an open job: outside it pintor_ is null. The reference ends with the painter, so it must
// not be kept past Cierra, Termina_Paginas or Abandona.
QPainter& Trabajo_Impresion::Pintor() { return *pintor_; }

void Trabajo_Impresion::Nueva_Pagina() {
    if (!Abierto()) return;
    const QPageLayout h = hoja(orientacion_, papel_);
    // The size is rounded to whole millimetres: a paper 0.4 wide gives 0, counts as empty, and the
    // page keeps the layout of the one before.
    const bool valida = !h.fullRect().size().toSize().isEmpty();
    if (pdf_) {
        pdf_->Nueva_Pagina(valida ? h : pdf_->Hoja());
    } else {
        // A new layout takes effect at the next page, so it is set before newPage.
        if (valida && !dispositivo_->pageLayout().isEquivalentTo(h)) dispositivo_->setPageLayout(h);
        dispositivo_->newPage();
    }
    medidas_toma();
    ++paginas_;
}

void Trabajo_Impresion::Termina_Paginas() {
    if (!pdf_) {
        Cierra();
        return;
    }
    if (pintor_) pintor_->end();
    pintor_.reset();
    // pdf_ and ruta_ stay set, as Cierra still has to wait for the result and remove the file if
    // the writing failed.
    pdf_->Termina();
}

void Trabajo_Impresion::Cierra() {
    if (pintor_) pintor_->end();
    pintor_.reset();
    // Taken out of the member first: the wait serves window events, and a Cierra called from one
    // of them finds pdf_ empty and does not wait again.
    if (auto pdf = std::move(pdf_)) {
        // The file is written aside: the bar shows how far (unless a process shows its own) and
        // the window goes on meanwhile.
        const bool barra = Proceso.Proceso_Estado.isEmpty();
        if (barra) {
            Ventana().Progreso_Rango(0, 100);
            Ventana().Progreso_Valor(0);
            Ventana().Progreso_Ver(true);
        }
        // Once every part is on the page the writer closes the file, for as long as its streams
        // take to deflate: the bar shows it busy then.
        bool cerrando = false;
        const bool escrito = pdf->Cierra([barra, &cerrando](int64_t hechas, int64_t total) {
            if (barra && !cerrando) {
                if (hechas >= total) {
                    Ventana().Progreso_Rango(0, 0);
                    cerrando = true;
                } else {
                    Ventana().Progreso_Valor(total > 0 ? int(hechas * 100 / total) : 100);
                }
            }
            Cede_Ya();
        });
        if (barra) {
            Ventana().Progreso_Ver(false);
            Ventana().Progreso_Rango(0, 100);
        }
        // A file left half written is not left behind as if it were the document.
        if (!escrito) {
            pdf.reset();
            if (!ruta_.isEmpty()) QFile::remove(ruta_);
            MsgBox(QStringLiteral("No se puede escribir el fichero ") + ruta_, msg::Critico, QStringLiteral("Imprimir"));
            ruta_.clear();
        }
    }
    dispositivo_.reset();
}

void Trabajo_Impresion::Abandona() {
    // A printer job is aborted while its painter is still active, since ending the painter first
    // would send the pages drawn. For a PDF writer the cast gives null.
    if (auto* p = dynamic_cast<QPrinter*>(dispositivo_.get())) p->abort();
    if (pintor_ && pintor_->isActive()) pintor_->end();
    pintor_.reset();
    if (pdf_) pdf_->Abandona();
    pdf_.reset();
    dispositivo_.reset();
    if (!ruta_.isEmpty()) QFile::remove(ruta_);
    ruta_.clear();
}

} // namespace qlm
