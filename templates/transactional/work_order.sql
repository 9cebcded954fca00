-- ============================================================================
-- WORK ORDER TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Work order pelaksanaan produksi di lantai pabrik: header berisi
--              perintah produksi, penanggung jawab, jadwal, prioritas dan qty;
--              item berisi urutan langkah kerja (operasi) per stasiun kerja
--              dengan waktu rencana dan aktual.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel work_order dan
--              work_order_step dan diam-diam menghapus foreign key (dan view)
--              tabel lain yang merujuk ke keduanya: di katalog ini tidak ada,
--              tetapi tabel Anda sendiri bisa saja. Di database berisi data,
--              jangan jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: tabel production_order dan master employee harus sudah ada
-- sebelum script ini dijalankan; work_order dibuat sebelum work_order_step.
-- Urutan insert: header lebih dulu, lalu langkah-langkahnya. Menghapus
-- work_order ikut menghapus semua langkahnya (CASCADE); perintah produksi dan
-- karyawan yang dipakai tidak bisa dihapus (RESTRICT).
-- work_center_code di langkah kerja disimpan sebagai kode stasiun kerja
-- (WC-CUT, WC-ASM) tanpa foreign key; master stasiun kerja dan kapasitasnya
-- diatur di modul manufaktur aplikasi.
--
-- Relasi work_order:
--   production_order_id → production_order.production_order_id (RESTRICT, NOT NULL)
--   assigned_employee_id → employee.employee_id (RESTRICT, nullable)
--
-- Relasi work_order_step:
--   work_order_id → work_order.work_order_id (CASCADE, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS work_order_step CASCADE;
DROP TABLE IF EXISTS work_order CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: work_order (HEADER)
-- Description: Header work order produksi
-- ----------------------------------------------------------------------------
CREATE TABLE work_order (
    work_order_id        VARCHAR(36) PRIMARY KEY,
    work_order_number    VARCHAR(20) NOT NULL,
    production_order_id  VARCHAR(36) NOT NULL,
    assigned_employee_id VARCHAR(36),
    scheduled_date       DATE NOT NULL DEFAULT CURRENT_DATE,
    started_at           TIMESTAMP,
    completed_at         TIMESTAMP,
    planned_quantity     NUMERIC(15,2) NOT NULL,
    completed_quantity   NUMERIC(15,2) NOT NULL DEFAULT 0,
    priority             VARCHAR(20) NOT NULL DEFAULT 'normal',
    status               VARCHAR(20) NOT NULL DEFAULT 'open',
    notes                VARCHAR(255),
    created_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by           VARCHAR(70),
    updated_at           TIMESTAMP,
    updated_by           VARCHAR(70),

    CONSTRAINT uq_work_order_number UNIQUE (work_order_number),
    CONSTRAINT chk_work_order_planned_quantity CHECK (planned_quantity > 0),
    CONSTRAINT chk_work_order_completed_quantity CHECK (completed_quantity >= 0),
    CONSTRAINT chk_work_order_priority CHECK (priority IN ('low', 'normal', 'high', 'urgent')),
    CONSTRAINT chk_work_order_status CHECK (status IN ('open', 'in_progress', 'on_hold', 'completed', 'cancelled')),

    CONSTRAINT fk_work_order_production_order FOREIGN KEY (production_order_id)
        REFERENCES production_order(production_order_id) ON DELETE RESTRICT,
    CONSTRAINT fk_work_order_assigned_employee FOREIGN KEY (assigned_employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_work_order_production_order ON work_order(production_order_id);
CREATE INDEX idx_work_order_employee_status ON work_order(assigned_employee_id, status);
CREATE INDEX idx_work_order_scheduled_date ON work_order(scheduled_date);
CREATE INDEX idx_work_order_status ON work_order(status);

-- ----------------------------------------------------------------------------
-- Table: work_order_step (DETAIL)
-- Description: Langkah kerja berurutan dalam satu work order
-- ----------------------------------------------------------------------------
CREATE TABLE work_order_step (
    work_order_step_id VARCHAR(36) PRIMARY KEY,
    work_order_id      VARCHAR(36) NOT NULL,
    step_no            INTEGER NOT NULL,
    operation_name     VARCHAR(100) NOT NULL,
    work_center_code   VARCHAR(20),
    planned_minutes    INTEGER NOT NULL DEFAULT 0,
    actual_minutes     INTEGER NOT NULL DEFAULT 0,
    step_status        VARCHAR(20) NOT NULL DEFAULT 'pending',
    completed_at       TIMESTAMP,
    created_at         TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by         VARCHAR(70),
    updated_at         TIMESTAMP,
    updated_by         VARCHAR(70),

    CONSTRAINT uq_work_order_step_no UNIQUE (work_order_id, step_no),
    CONSTRAINT chk_work_order_step_no CHECK (step_no > 0),
    CONSTRAINT chk_work_order_step_planned_minutes CHECK (planned_minutes >= 0),
    CONSTRAINT chk_work_order_step_actual_minutes CHECK (actual_minutes >= 0),
    CONSTRAINT chk_work_order_step_status CHECK (step_status IN ('pending', 'in_progress', 'done', 'skipped')),

    CONSTRAINT fk_work_order_step_header FOREIGN KEY (work_order_id)
        REFERENCES work_order(work_order_id) ON DELETE CASCADE
);

CREATE INDEX idx_work_order_step_work_center ON work_order_step(work_center_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama work_order:
--   work_order_number    : nomor work order, format WO-YYYYMM-NNNN, unik
--   production_order_id  : perintah produksi yang dikerjakan; satu perintah
--                          bisa dipecah menjadi beberapa work order (per batch
--                          atau per shift)
--   assigned_employee_id : operator atau leader penanggung jawab; kosong selama
--                          belum dijadwalkan ke orang tertentu
--   started_at           : waktu langkah pertama dimulai; completed_at = waktu
--                          langkah terakhir selesai (WIB)
--   planned_quantity     : jumlah unit yang dikerjakan work order ini
--   completed_quantity   : unit yang sudah melewati langkah terakhir; hasil
--                          baik ditentukan kemudian oleh quality_check
--   priority             : low, normal, high, urgent; urutan antrean di stasiun
--                          kerja
--
-- Penjelasan kolom utama work_order_step:
--   step_no              : urutan langkah, kelipatan 10 (10, 20, 30) agar
--                          langkah baru bisa disisipkan
--   operation_name       : nama operasi: potong, rakit, amplas, pernis, packing
--   work_center_code     : stasiun kerja atau mesin tempat operasi dilakukan
--   planned_minutes      : waktu standar untuk seluruh planned_quantity header
--   actual_minutes       : waktu aktual dari laporan operator; dasar efisiensi
--                          dan biaya tenaga kerja
--   step_status          : pending (belum mulai), in_progress, done (selesai),
--                          skipped (dilewati dengan alasan)
--
-- Status workflow (header):
--   open        → dibuat saat perintah produksi dirilis; menunggu dikerjakan
--   in_progress → langkah pertama sudah dimulai (started_at terisi)
--   on_hold     → dihentikan sementara: menunggu bahan, mesin rusak atau hasil
--                 QC
--   completed   → semua langkah done atau skipped; completed_quantity final dan
--                 hasil diserahkan ke QC
--   cancelled   → dibatalkan bersama perintah produksinya atau karena dipecah
--                 ulang
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   production_order : MO-202605-0001 (completed), MO-202605-0002
--                      (in_progress), MO-202605-0003 (released)
--   employee         : EMP-0006
--
-- Tabel referensi contoh data (work_order):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-------------------+------------------+-------------------+----------------+------------------+------------------+--------------------+----------+-------------+
-- | work_order_number | production_order | assigned_employee | scheduled_date | completed_at     | planned_quantity | completed_quantity | priority | status      |
-- +-------------------+------------------+-------------------+----------------+------------------+------------------+--------------------+----------+-------------+
-- | WO-202605-0001    | MO-202605-0001   | EMP-0006          | 2026-05-11     | 2026-05-15 15:30 |            10.00 |              10.00 | normal   | completed   |
-- | WO-202605-0002    | MO-202605-0002   | EMP-0006          | 2026-05-18     | (kosong)         |            10.00 |               0.00 | high     | in_progress |
-- | WO-202605-0003    | MO-202605-0002   | EMP-0006          | 2026-05-25     | (kosong)         |            10.00 |               0.00 | high     | on_hold     |
-- | WO-202605-0004    | MO-202605-0003   | (kosong)          | 2026-05-28     | (kosong)         |            15.00 |               0.00 | normal   | open        |
-- +-------------------+------------------+-------------------+----------------+------------------+------------------+--------------------+----------+-------------+
--
-- Tabel referensi contoh data (work_order_step):
--
-- +----------------+---------+----------------------------+------------------+-----------------+----------------+-------------+
-- | work_order     | step_no | operation_name             | work_center_code | planned_minutes | actual_minutes | step_status |
-- +----------------+---------+----------------------------+------------------+-----------------+----------------+-------------+
-- | WO-202605-0001 |      10 | Potong papan sesuai pola   | WC-CUT           |             240 |            225 | done        |
-- | WO-202605-0001 |      20 | Rakit rangka dan daun meja | WC-ASM           |             480 |            510 | done        |
-- | WO-202605-0001 |      30 | Amplas permukaan           | WC-SND           |             180 |            170 | done        |
-- | WO-202605-0001 |      40 | Pernis dua lapis           | WC-FIN           |             300 |            320 | done        |
-- | WO-202605-0001 |      50 | Packing dan label          | WC-PCK           |              60 |             55 | done        |
-- | WO-202605-0002 |      10 | Potong papan sesuai pola   | WC-CUT           |             240 |            250 | done        |
-- | WO-202605-0002 |      20 | Rakit rangka dan daun meja | WC-ASM           |             480 |            465 | done        |
-- | WO-202605-0002 |      30 | Amplas permukaan           | WC-SND           |             180 |             95 | in_progress |
-- +----------------+---------+----------------------------+------------------+-----------------+----------------+-------------+
--
-- Langkah 40 dan 50 WO-202605-0002 masih pending dan tidak ditampilkan.
-- WO-202605-0003 (10 meja sisa MO-202605-0002) on_hold menunggu hasil QC papan
-- kayu JT-2605-A (QC-202605-0003).
-- Efisiensi WO-202605-0001: waktu standar 240 + 480 + 180 + 300 + 60 = 1260
-- menit, aktual 225 + 510 + 170 + 320 + 55 = 1280 menit (98.4%). Dari 10 meja
-- yang selesai, QC meloloskan 9 (QC-202605-0002).
-- WC-CUT adalah Mesin Potong Kayu CNC (aset AST-0002).
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Satu step_no hanya sekali per work order (uq_work_order_step_no); index
--    unik itu juga melayani akses dari header sehingga work_order_id tidak
--    diberi index sendiri.
-- 2. Status header diturunkan dari langkahnya: in_progress saat langkah pertama
--    mulai, completed saat semua langkah done atau skipped. Perbarui dalam
--    transaksi yang sama dengan perubahan langkah.
-- 3. Aturan completed_quantity <= planned_quantity dan completed_at >=
--    started_at melibatkan dua kolom; validasi di aplikasi.
-- 4. Hapus work order hanya selama status open; langkahnya ikut terhapus karena
--    fk_work_order_step_header memakai ON DELETE CASCADE. Setelah dikerjakan,
--    gunakan status cancelled.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
