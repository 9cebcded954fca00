-- ============================================================================
-- PROJECT TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Proyek untuk customer (implementasi sistem, instalasi,
--              konsultasi): header berisi customer, manajer proyek, jadwal,
--              jenis penagihan, nilai kontrak, anggaran, biaya aktual dan
--              progres; milestone berisi tahapan, bobot dan termin tagihan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel project dan
--              project_milestone dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini 2
--              foreign key, di tabel task, timesheet_item. Skrip ini tidak
--              membuatnya kembali. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master customer dan employee harus sudah ada sebelum
-- script ini dijalankan; project dibuat sebelum project_milestone. Template
-- task dan timesheet merujuk ke tabel project, jadi jalankan script ini lebih
-- dulu. Urutan insert: header proyek lebih dulu, lalu milestone sesuai urutan
-- sequence_no.
--
-- Menghapus project ikut menghapus semua milestone-nya (CASCADE), tetapi
-- proyek yang sudah punya task atau timesheet tidak bisa dihapus karena
-- task.project_id dan timesheet_item.project_id memakai RESTRICT; batalkan
-- lewat status cancelled. Customer dan karyawan yang dipakai proyek juga tidak
-- bisa dihapus (RESTRICT). manager_employee_id boleh kosong selama proyek
-- belum diberi manajer.
--
-- Relasi project:
--   customer_id → customer.customer_id (RESTRICT, NOT NULL)
--   manager_employee_id → employee.employee_id (RESTRICT, nullable)
--
-- Relasi project_milestone:
--   project_id → project.project_id (CASCADE, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS project_milestone CASCADE;
DROP TABLE IF EXISTS project CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: project (HEADER)
-- Description: Proyek customer dengan jadwal, nilai kontrak dan anggaran
-- ----------------------------------------------------------------------------
CREATE TABLE project (
    project_id          VARCHAR(36) PRIMARY KEY,
    project_code        VARCHAR(20) NOT NULL,
    project_name        VARCHAR(100) NOT NULL,
    start_date          DATE NOT NULL,
    end_date            DATE,
    customer_id         VARCHAR(36) NOT NULL,
    manager_employee_id VARCHAR(36),
    billing_type        VARCHAR(20) NOT NULL DEFAULT 'fixed_price',
    contract_amount     NUMERIC(15,2) NOT NULL DEFAULT 0,
    budget_amount       NUMERIC(15,2) NOT NULL DEFAULT 0,
    actual_cost         NUMERIC(15,2) NOT NULL DEFAULT 0,
    progress_percent    NUMERIC(5,2) NOT NULL DEFAULT 0,
    status              VARCHAR(20) NOT NULL DEFAULT 'planning',
    notes               VARCHAR(255),
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_project_code UNIQUE (project_code),
    CONSTRAINT chk_project_billing_type CHECK (billing_type IN ('fixed_price', 'time_material', 'retainer')),
    CONSTRAINT chk_project_contract_amount CHECK (contract_amount >= 0),
    CONSTRAINT chk_project_budget_amount CHECK (budget_amount >= 0),
    CONSTRAINT chk_project_progress CHECK (progress_percent >= 0 AND progress_percent <= 100),
    CONSTRAINT chk_project_status CHECK (status IN ('planning', 'active', 'on_hold', 'completed', 'cancelled')),

    CONSTRAINT fk_project_customer FOREIGN KEY (customer_id)
        REFERENCES customer(customer_id) ON DELETE RESTRICT,
    CONSTRAINT fk_project_manager_employee FOREIGN KEY (manager_employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_project_customer ON project(customer_id);
CREATE INDEX idx_project_manager_employee ON project(manager_employee_id);
CREATE INDEX idx_project_name ON project(project_name);
CREATE INDEX idx_project_start_date ON project(start_date);
CREATE INDEX idx_project_end_date ON project(end_date);
CREATE INDEX idx_project_status ON project(status);

-- ----------------------------------------------------------------------------
-- Table: project_milestone (DETAIL)
-- Description: Tahapan proyek dengan tenggat, bobot progres dan termin tagihan
-- ----------------------------------------------------------------------------
CREATE TABLE project_milestone (
    project_milestone_id VARCHAR(36) PRIMARY KEY,
    project_id           VARCHAR(36) NOT NULL,
    sequence_no          INTEGER NOT NULL,
    milestone_name       VARCHAR(100) NOT NULL,
    due_date             DATE NOT NULL,
    completed_date       DATE,
    weight_percent       NUMERIC(5,2) NOT NULL DEFAULT 0,
    billing_amount       NUMERIC(15,2) NOT NULL DEFAULT 0,
    status               VARCHAR(20) NOT NULL DEFAULT 'pending',
    notes                VARCHAR(255),
    created_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by           VARCHAR(70),
    updated_at           TIMESTAMP,
    updated_by           VARCHAR(70),

    CONSTRAINT uq_project_milestone_sequence UNIQUE (project_id, sequence_no),
    CONSTRAINT chk_project_milestone_sequence_no CHECK (sequence_no > 0),
    CONSTRAINT chk_project_milestone_weight CHECK (weight_percent >= 0 AND weight_percent <= 100),
    CONSTRAINT chk_project_milestone_billing CHECK (billing_amount >= 0),
    CONSTRAINT chk_project_milestone_status CHECK (status IN ('pending', 'in_progress', 'completed', 'cancelled')),

    CONSTRAINT fk_project_milestone_header FOREIGN KEY (project_id)
        REFERENCES project(project_id) ON DELETE CASCADE
);

CREATE INDEX idx_project_milestone_due_date ON project_milestone(due_date);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama project:
--   project_code        : kode proyek, format PRJ-YYYYMM-NNNN, unik; dipakai
--                         sebagai kode di task, timesheet, biaya dan laporan
--   start_date          : tanggal mulai proyek (kick-off)
--   end_date            : rencana tanggal selesai; kosong untuk proyek yang
--                         belum dijadwalkan
--   manager_employee_id : manajer proyek (PM); kosong selama proyek belum
--                         diberi PM
--   billing_type        : fixed_price (nilai borongan, ditagih per milestone),
--                         time_material (ditagih dari jam timesheet), retainer
--                         (biaya tetap per bulan)
--   contract_amount     : nilai kontrak ke customer sebelum PPN; untuk
--                         fixed_price sama dengan jumlah billing_amount
--                         milestone
--   budget_amount       : anggaran biaya internal (jam kerja, perjalanan,
--                         pihak ketiga)
--   actual_cost         : biaya yang sudah terjadi: jam timesheet approved x
--                         tarif biaya ditambah pengeluaran proyek
--   progress_percent    : progres 0 - 100; untuk fixed_price = jumlah
--                         weight_percent milestone completed
--
-- Penjelasan kolom utama project_milestone:
--   sequence_no    : urutan tahapan, unik dalam satu proyek
--   due_date       : tenggat tahapan; dasar laporan keterlambatan
--   completed_date : tanggal tahapan diterima customer (berita acara); kosong
--                    sampai completed
--   weight_percent : bobot tahapan terhadap progres proyek; total satu proyek
--                    = 100
--   billing_amount : termin tagihan yang boleh diterbitkan saat tahapan
--                    completed; 0 bila tahapan tidak ditagih
--
-- Status workflow (project):
--   planning  → proyek disiapkan (ruang lingkup, jadwal, tim); belum boleh
--               mengisi timesheet
--   active    → proyek berjalan; task dikerjakan dan jam kerja dicatat
--   on_hold   → proyek ditunda (menunggu keputusan atau pembayaran customer);
--               alasan di notes
--   completed → semua milestone selesai dan diterima customer; proyek ditutup
--               untuk timesheet baru
--   cancelled → proyek dibatalkan; biaya yang sudah terjadi tetap tercatat
--
-- Status workflow (project_milestone):
--   pending     → tahapan belum dimulai
--   in_progress → tahapan sedang dikerjakan
--   completed   → tahapan selesai dan diterima; termin billing_amount boleh
--                 ditagih
--   cancelled   → tahapan dihapus dari ruang lingkup (change request)
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   customer : CUST-0001, CUST-0002, CUST-0003, CUST-0004
--   employee : EMP-0001, EMP-0007
--
-- Tabel referensi contoh data (project):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+-------------------------+------------+------------+-----------+-----------------+---------------+-------------+------------------+-----------+
-- | project_code    | project_name            | start_date | end_date   | customer  | contract_amount | budget_amount | actual_cost | progress_percent | status    |
-- +-----------------+-------------------------+------------+------------+-----------+-----------------+---------------+-------------+------------------+-----------+
-- | PRJ-202605-0001 | Implementasi ERP        | 2026-05-04 | 2026-10-30 | CUST-0001 |    185000000.00 |  120000000.00 | 12400000.00 |            15.00 | active    |
-- | PRJ-202605-0002 | Aplikasi POS Cabang     | 2026-06-01 | 2026-07-31 | CUST-0002 |     60000000.00 |   40000000.00 |        0.00 |             0.00 | planning  |
-- | PRJ-202605-0003 | Instalasi Jaringan Toko | 2026-05-06 | 2026-05-15 | CUST-0004 |     25000000.00 |   18000000.00 | 17350000.00 |           100.00 | completed |
-- | PRJ-202605-0004 | Retainer Support IT     | 2026-05-04 | 2026-12-31 | CUST-0001 |     36000000.00 |   24000000.00 |  1500000.00 |            10.00 | active    |
-- | PRJ-202605-0005 | Setting Meja Kerja      | 2026-05-11 | 2026-06-12 | CUST-0003 |      7500000.00 |    5200000.00 |        0.00 |             0.00 | on_hold   |
-- | PRJ-202605-0006 | Migrasi Email ke Cloud  | 2026-05-18 | 2026-06-30 | CUST-0002 |     15000000.00 |    9000000.00 |        0.00 |             0.00 | cancelled |
-- +-----------------+-------------------------+------------+------------+-----------+-----------------+---------------+-------------+------------------+-----------+
--
-- manager_employee: EMP-0007 untuk PRJ-202605-0001 sampai PRJ-202605-0004,
-- EMP-0001 untuk PRJ-202605-0005, kosong untuk PRJ-202605-0006 yang dibatalkan
-- sebelum diberi PM. PRJ-202605-0005 on_hold dengan notes "Menunggu konfirmasi
-- desain dari customer".
--
-- Tabel referensi contoh data (project_milestone):
--
-- +-----------------+-------------+------------------------------------------+------------+----------------+----------------+-------------+
-- | project         | sequence_no | milestone_name                           | due_date   | weight_percent | billing_amount | status      |
-- +-----------------+-------------+------------------------------------------+------------+----------------+----------------+-------------+
-- | PRJ-202605-0001 |           1 | Kick-off dan analisis kebutuhan          | 2026-05-22 |          15.00 |    55500000.00 | completed   |
-- | PRJ-202605-0001 |           2 | Konfigurasi dan migrasi data             | 2026-07-31 |          40.00 |    55500000.00 | in_progress |
-- | PRJ-202605-0001 |           3 | UAT dan pelatihan pengguna               | 2026-09-30 |          30.00 |    37000000.00 | pending     |
-- | PRJ-202605-0001 |           4 | Go-live dan pendampingan                 | 2026-10-30 |          15.00 |    37000000.00 | pending     |
-- | PRJ-202605-0003 |           1 | Survei dan desain jaringan               | 2026-05-08 |          30.00 |     7500000.00 | completed   |
-- | PRJ-202605-0003 |           2 | Penarikan kabel dan pemasangan perangkat | 2026-05-13 |          50.00 |    12500000.00 | completed   |
-- | PRJ-202605-0003 |           3 | Uji koneksi dan serah terima             | 2026-05-15 |          20.00 |     5000000.00 | completed   |
-- | PRJ-202605-0006 |           1 | Audit akun email lama                    | 2026-05-29 |         100.00 |    15000000.00 | cancelled   |
-- +-----------------+-------------+------------------------------------------+------------+----------------+----------------+-------------+
--
-- Perhitungan PRJ-202605-0001: termin 30% + 30% + 20% + 20% = 55500000.00 +
-- 55500000.00 + 37000000.00 + 37000000.00 = contract_amount 185000000.00;
-- bobot 15 + 40 + 30 + 15 = 100, dan hanya tahapan 1 yang completed sehingga
-- progress_percent = 15.00. PRJ-202605-0003 selesai dengan actual_cost
-- 17350000.00, di bawah anggaran 18000000.00.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. progress_percent proyek fixed_price adalah nilai turunan dari milestone;
--    hitung ulang setiap kali status milestone berubah, dalam satu transaksi
--    database. Proyek time_material dan retainer memperbarui progres secara
--    manual oleh PM.
-- 2. Aturan jumlah weight_percent = 100 dan jumlah billing_amount =
--    contract_amount (fixed_price) melibatkan banyak baris sehingga tidak bisa
--    ditulis sebagai CHECK; validasi di aplikasi sebelum proyek menjadi
--    active.
-- 3. Aturan end_date >= start_date dan completed_date milestone >= start_date
--    proyek melibatkan dua kolom atau dua tabel; validasi di aplikasi.
-- 4. actual_cost diperbarui dari timesheet yang approved (jam x tarif biaya
--    karyawan) dan dari pengeluaran proyek (expense_claim); bandingkan dengan
--    budget_amount untuk peringatan over budget.
-- 5. Milestone completed memicu pembuatan sales_invoice sebesar billing_amount
--    ditambah PPN (kode PPN12); simpan nomor faktur di notes milestone atau
--    tambahkan kolom nomor faktur bila penagihan diotomasi.
-- 6. Penomoran PRJ-YYYYMM-NNNN diambil dari counter per bulan yang dikunci
--    (SELECT ... FOR UPDATE); kode proyek tidak pernah diubah karena dipakai
--    sebagai referensi di dokumen lain.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
