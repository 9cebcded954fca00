-- ============================================================================
-- SERVICE TICKET TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Tiket helpdesk atau layanan purna jual: jenis, prioritas,
--              target respons dan penyelesaian (SLA), waktu respons pertama
--              dan penyelesaian nyata, serta petugas yang menangani.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel service_ticket dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              service_ticket: di katalog ini tidak ada, tetapi tabel Anda
--              sendiri bisa saja. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master customer dan employee harus sudah ada sebelum
-- script ini dijalankan.
-- Urutan insert: customer dan employee lebih dulu, lalu tiket. Customer atau
-- karyawan yang masih dirujuk tiket tidak bisa dihapus (RESTRICT); nonaktifkan
-- saja.
-- assigned_employee_id boleh kosong: tiket baru masuk ke antrean tim dan baru
-- diambil atau dibagikan oleh koordinator helpdesk.
--
-- Relasi:
--   customer_id → customer.customer_id (RESTRICT, NOT NULL)
--   assigned_employee_id → employee.employee_id (RESTRICT, nullable)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS service_ticket CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: service_ticket
-- Description: Satu baris per tiket permintaan atau gangguan dari customer
-- ----------------------------------------------------------------------------
CREATE TABLE service_ticket (
    service_ticket_id    VARCHAR(36) PRIMARY KEY,
    ticket_number        VARCHAR(20) NOT NULL,
    opened_at            TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    customer_id          VARCHAR(36) NOT NULL,
    assigned_employee_id VARCHAR(36),
    ticket_type          VARCHAR(20) NOT NULL DEFAULT 'incident',
    priority             VARCHAR(20) NOT NULL DEFAULT 'medium',
    subject              VARCHAR(100) NOT NULL,
    description          TEXT,
    response_due_at      TIMESTAMP NOT NULL,
    resolution_due_at    TIMESTAMP NOT NULL,
    first_response_at    TIMESTAMP,
    resolved_at          TIMESTAMP,
    resolution           TEXT,
    status               VARCHAR(20) NOT NULL DEFAULT 'open',
    created_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by           VARCHAR(70),
    updated_at           TIMESTAMP,
    updated_by           VARCHAR(70),

    CONSTRAINT uq_service_ticket_number UNIQUE (ticket_number),
    CONSTRAINT chk_service_ticket_type CHECK (ticket_type IN ('incident', 'request', 'question')),
    CONSTRAINT chk_service_ticket_priority CHECK (priority IN ('low', 'medium', 'high', 'critical')),
    CONSTRAINT chk_service_ticket_status CHECK (status IN ('open', 'in_progress', 'pending_customer', 'resolved', 'closed')),

    CONSTRAINT fk_service_ticket_customer FOREIGN KEY (customer_id)
        REFERENCES customer(customer_id) ON DELETE RESTRICT,
    CONSTRAINT fk_service_ticket_assigned_employee FOREIGN KEY (assigned_employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_service_ticket_customer ON service_ticket(customer_id);
CREATE INDEX idx_service_ticket_assigned_employee ON service_ticket(assigned_employee_id);
CREATE INDEX idx_service_ticket_opened_at ON service_ticket(opened_at);
CREATE INDEX idx_service_ticket_status_due ON service_ticket(status, resolution_due_at);
CREATE INDEX idx_service_ticket_priority ON service_ticket(priority);
CREATE INDEX idx_service_ticket_type ON service_ticket(ticket_type);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   ticket_number        : nomor tiket, format TKT-YYYYMM-NNNN, unik; dikirim
--                          ke customer lewat email atau WhatsApp
--   opened_at            : waktu tiket dibuat (WIB); titik awal perhitungan
--                          SLA
--   assigned_employee_id : petugas yang menangani; kosong selama tiket di
--                          antrean tim
--   ticket_type          : incident (sesuatu rusak atau tidak jalan), request
--                          (permintaan layanan, misalnya tambah user) atau
--                          question (pertanyaan cara pakai)
--   priority             : low, medium, high atau critical; menentukan target
--                          SLA
--   response_due_at      : batas respons pertama = opened_at + 1 jam
--                          (critical), 2 jam (high), 4 jam (medium) atau 8 jam
--                          (low)
--   resolution_due_at    : batas penyelesaian = opened_at + 4 jam (critical),
--                          8 jam (high), 24 jam (medium) atau 72 jam (low)
--   first_response_at    : waktu petugas pertama kali membalas customer (bukan
--                          balasan otomatis)
--   resolved_at          : waktu solusi diberikan; jam selama status
--                          pending_customer boleh tidak dihitung ke SLA
--   resolution           : uraian penyebab dan solusi, menjadi bahan knowledge
--                          base
--
-- Status workflow:
--   open             → tiket masuk, belum ada petugas yang merespons
--   in_progress      → petugas sudah merespons (first_response_at terisi) dan
--                      sedang menangani
--   pending_customer → menunggu data atau konfirmasi dari customer; jam SLA
--                      penyelesaian dihentikan sementara
--   resolved         → solusi diberikan, resolved_at terisi, survei kepuasan
--                      dikirim (customer_feedback); customer punya 3 hari
--                      untuk membuka kembali
--   closed           → dikonfirmasi customer atau otomatis 3 hari setelah
--                      resolved; tiket tidak bisa diubah lagi
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   customer : CUST-0001, CUST-0002, CUST-0003, CUST-0004
--   employee : EMP-0007
--
-- Tabel referensi contoh data:
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+------------------+-----------+-------------------+-------------+----------+-------------------------------+------------------+
-- | ticket_number   | opened_at        | customer  | assigned_employee | ticket_type | priority | subject                       | status           |
-- +-----------------+------------------+-----------+-------------------+-------------+----------+-------------------------------+------------------+
-- | TKT-202605-0001 | 2026-05-11 09:10 | CUST-0001 | EMP-0007          | incident    | critical | Modul kasir tidak bisa login  | closed           |
-- | TKT-202605-0002 | 2026-05-13 14:00 | CUST-0002 | EMP-0007          | question    | low      | Cara export laporan penjualan | closed           |
-- | TKT-202605-0003 | 2026-05-20 10:30 | CUST-0004 | EMP-0007          | incident    | high     | Printer struk tidak mencetak  | pending_customer |
-- | TKT-202605-0004 | 2026-05-27 08:05 | CUST-0001 | EMP-0007          | request     | medium   | Tambah akun staf gudang baru  | resolved         |
-- | TKT-202605-0005 | 2026-05-28 16:20 | CUST-0003 | (kosong)          | question    | low      | Klaim garansi mouse wireless  | open             |
-- | TKT-202605-0006 | 2026-05-29 08:15 | CUST-0002 | EMP-0007          | incident    | medium   | Sinkronisasi stok lambat      | in_progress      |
-- +-----------------+------------------+-----------+-------------------+-------------+----------+-------------------------------+------------------+
--
-- Tabel referensi contoh data (kolom SLA):
--
-- +-----------------+------------------+-------------------+-------------------+------------------+
-- | ticket_number   | response_due_at  | first_response_at | resolution_due_at | resolved_at      |
-- +-----------------+------------------+-------------------+-------------------+------------------+
-- | TKT-202605-0001 | 2026-05-11 10:10 | 2026-05-11 09:25  | 2026-05-11 13:10  | 2026-05-11 11:40 |
-- | TKT-202605-0002 | 2026-05-13 22:00 | 2026-05-14 08:30  | 2026-05-16 14:00  | 2026-05-14 09:00 |
-- | TKT-202605-0003 | 2026-05-20 12:30 | 2026-05-20 10:50  | 2026-05-20 18:30  | (kosong)         |
-- | TKT-202605-0004 | 2026-05-27 12:05 | 2026-05-27 08:40  | 2026-05-28 08:05  | 2026-05-27 15:10 |
-- | TKT-202605-0005 | 2026-05-29 00:20 | (kosong)          | 2026-05-31 16:20  | (kosong)         |
-- | TKT-202605-0006 | 2026-05-29 12:15 | 2026-05-29 08:50  | 2026-05-30 08:15  | (kosong)         |
-- +-----------------+------------------+-------------------+-------------------+------------------+
--
-- (waktu ditulis tanpa detik agar tabel tetap ringkas)
--
-- Evaluasi SLA: TKT-202605-0001 memenuhi respons (15 menit) dan penyelesaian
-- (2 jam 30 menit). TKT-202605-0002 melanggar SLA respons: dibalas 2026-05-14
-- 08:30, lewat 10 jam 30 menit dari response_due_at, tetapi selesai jauh
-- sebelum resolution_due_at. TKT-202605-0003 sedang menunggu foto printer dari
-- customer sehingga jam SLA penyelesaiannya berhenti.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. response_due_at dan resolution_due_at dihitung aplikasi saat tiket dibuat
--    dan dihitung ulang bila priority berubah. Contoh di atas memakai jam
--    kalender; untuk helpdesk jam kerja (08:00 - 17:00, tanpa hari libur dari
--    master holiday) hitung dengan kalender kerja.
-- 2. Pelanggaran SLA tidak disimpan sebagai kolom: respons terlambat bila
--    first_response_at > response_due_at (atau masih kosong setelah lewat),
--    penyelesaian terlambat bila resolved_at > resolution_due_at. Aturan
--    lintas kolom ini dievaluasi di laporan dan di job eskalasi, bukan sebagai
--    CHECK.
-- 3. Job eskalasi membaca tiket open dan in_progress yang
--    resolution_due_at-nya hampir lewat (idx_service_ticket_status_due) lalu
--    memberi tahu koordinator.
-- 4. Tiket yang sudah closed tidak dibuka lagi; keluhan lanjutan dibuat
--    sebagai tiket baru yang menyebut nomor tiket lama di description.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
