-- ============================================================================
-- CUSTOMER COMPLAINT TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Keluhan customer dengan jenis, prioritas, batas waktu
--              penyelesaian (SLA), faktur terkait dan petugas penanggung
--              jawab; item berisi tindak lanjut yang dilakukan berurutan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel customer_complaint dan
--              customer_complaint_item dan diam-diam menghapus foreign key
--              (dan view) tabel lain yang merujuk ke keduanya: di katalog ini
--              tidak ada, tetapi tabel Anda sendiri bisa saja. Di database
--              berisi data, jangan jalankan ulang skrip ini; ubah tabel dengan
--              ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master customer dan employee serta template sales_invoice
-- harus sudah ada sebelum script ini dijalankan; customer_complaint dibuat
-- sebelum customer_complaint_item.
-- Urutan insert: header keluhan lebih dulu, lalu setiap tindak lanjut sebagai
-- baris customer_complaint_item. Menghapus keluhan ikut menghapus tindak
-- lanjutnya (CASCADE); customer, faktur dan karyawan yang dirujuk keluhan
-- tidak bisa dihapus (RESTRICT).
-- sales_invoice_id dan assigned_employee_id boleh kosong: keluhan umum
-- (pelayanan, permintaan informasi) tidak selalu terkait faktur, dan keluhan
-- baru belum tentu langsung ditugaskan.
--
-- Relasi customer_complaint:
--   customer_id → customer.customer_id (RESTRICT, NOT NULL)
--   sales_invoice_id → sales_invoice.sales_invoice_id (RESTRICT, nullable)
--   assigned_employee_id → employee.employee_id (RESTRICT, nullable)
--
-- Relasi customer_complaint_item:
--   customer_complaint_id → customer_complaint.customer_complaint_id (CASCADE, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS customer_complaint_item CASCADE;
DROP TABLE IF EXISTS customer_complaint CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: customer_complaint (HEADER)
-- Description: Header keluhan customer: jenis, prioritas, SLA dan status
-- ----------------------------------------------------------------------------
CREATE TABLE customer_complaint (
    customer_complaint_id VARCHAR(36) PRIMARY KEY,
    complaint_number      VARCHAR(20) NOT NULL,
    complaint_date        DATE NOT NULL DEFAULT CURRENT_DATE,
    customer_id           VARCHAR(36) NOT NULL,
    sales_invoice_id      VARCHAR(36),
    assigned_employee_id  VARCHAR(36),
    complaint_type        VARCHAR(20) NOT NULL,
    priority              VARCHAR(20) NOT NULL DEFAULT 'medium',
    subject               VARCHAR(100) NOT NULL,
    description           TEXT NOT NULL,
    due_date              DATE NOT NULL,
    resolved_at           TIMESTAMP,
    status                VARCHAR(20) NOT NULL DEFAULT 'open',
    created_at            TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by            VARCHAR(70),
    updated_at            TIMESTAMP,
    updated_by            VARCHAR(70),

    CONSTRAINT uq_customer_complaint_number UNIQUE (complaint_number),
    CONSTRAINT chk_customer_complaint_type CHECK (complaint_type IN ('product_quality', 'delivery', 'billing', 'service', 'other')),
    CONSTRAINT chk_customer_complaint_priority CHECK (priority IN ('low', 'medium', 'high', 'critical')),
    CONSTRAINT chk_customer_complaint_status CHECK (status IN ('open', 'in_progress', 'resolved', 'closed')),

    CONSTRAINT fk_customer_complaint_customer FOREIGN KEY (customer_id)
        REFERENCES customer(customer_id) ON DELETE RESTRICT,
    CONSTRAINT fk_customer_complaint_sales_invoice FOREIGN KEY (sales_invoice_id)
        REFERENCES sales_invoice(sales_invoice_id) ON DELETE RESTRICT,
    CONSTRAINT fk_customer_complaint_assigned_employee FOREIGN KEY (assigned_employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_customer_complaint_customer ON customer_complaint(customer_id);
CREATE INDEX idx_customer_complaint_sales_invoice ON customer_complaint(sales_invoice_id);
CREATE INDEX idx_customer_complaint_assigned_employee ON customer_complaint(assigned_employee_id);
CREATE INDEX idx_customer_complaint_date ON customer_complaint(complaint_date);
CREATE INDEX idx_customer_complaint_status_due ON customer_complaint(status, due_date);
CREATE INDEX idx_customer_complaint_type ON customer_complaint(complaint_type);

-- ----------------------------------------------------------------------------
-- Table: customer_complaint_item (DETAIL)
-- Description: Tindak lanjut keluhan, satu baris per tindakan
-- ----------------------------------------------------------------------------
CREATE TABLE customer_complaint_item (
    customer_complaint_item_id VARCHAR(36) PRIMARY KEY,
    customer_complaint_id      VARCHAR(36) NOT NULL,
    line_no                    INTEGER NOT NULL,
    action_date                DATE NOT NULL DEFAULT CURRENT_DATE,
    action_taken               VARCHAR(255) NOT NULL,
    customer_response          VARCHAR(255),
    next_action_date           DATE,
    created_at                 TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by                 VARCHAR(70),
    updated_at                 TIMESTAMP,
    updated_by                 VARCHAR(70),

    CONSTRAINT uq_customer_complaint_item_line UNIQUE (customer_complaint_id, line_no),

    CONSTRAINT fk_customer_complaint_item_header FOREIGN KEY (customer_complaint_id)
        REFERENCES customer_complaint(customer_complaint_id) ON DELETE CASCADE
);

CREATE INDEX idx_customer_complaint_item_next_action ON customer_complaint_item(next_action_date);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama customer_complaint:
--   complaint_number     : nomor keluhan, format CMP-YYYYMM-NNNN, unik;
--                          disebutkan ke customer sebagai nomor referensi
--   complaint_date       : tanggal keluhan diterima (telepon, email, WhatsApp
--                          atau datang langsung)
--   sales_invoice_id     : faktur yang dikeluhkan; kosong untuk keluhan yang
--                          tidak terkait transaksi
--   assigned_employee_id : penanggung jawab penyelesaian; kosong selama
--                          keluhan belum dibagikan
--   complaint_type       : product_quality (barang rusak atau cacat), delivery
--                          (terlambat, kurang, salah kirim), billing (tagihan
--                          atau pajak), service (pelayanan staf), other
--   priority             : low, medium, high atau critical; menentukan
--                          due_date
--   subject, description : ringkasan satu baris dan cerita lengkap keluhan
--                          menurut customer
--   due_date             : batas penyelesaian (SLA) = complaint_date + 1 hari
--                          (critical), 2 hari (high), 5 hari (medium) atau 10
--                          hari (low)
--   resolved_at          : waktu solusi diterima customer; dibandingkan dengan
--                          due_date untuk laporan ketepatan SLA
--
-- Penjelasan kolom utama customer_complaint_item:
--   action_taken      : apa yang dilakukan petugas (telepon, kirim pengganti,
--                       koreksi faktur)
--   customer_response : tanggapan atau hasil dari sisi customer
--   next_action_date  : jadwal tindak lanjut berikutnya
--
-- Status workflow (header):
--   open        → keluhan dicatat, belum ada tindakan
--   in_progress → petugas sudah menangani; tindak lanjut dicatat di item
--   resolved    → solusi diberikan dan resolved_at diisi; menunggu konfirmasi
--                 customer
--   closed      → customer mengonfirmasi atau 7 hari tanpa tanggapan setelah
--                 resolved; tidak bisa diubah lagi
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   customer      : CUST-0001, CUST-0002, CUST-0003, CUST-0004
--   employee      : EMP-0001, EMP-0002, EMP-0003, EMP-0004
--   sales_invoice : INV-202605-0001, INV-202605-0002, INV-202605-0005
--
-- Tabel referensi contoh data (customer_complaint):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +------------------+----------------+-----------+-----------------+-------------------+-----------------+----------+--------------------------+------------+-------------+
-- | complaint_number | complaint_date | customer  | sales_invoice   | assigned_employee | complaint_type  | priority | subject                  | due_date   | status      |
-- +------------------+----------------+-----------+-----------------+-------------------+-----------------+----------+--------------------------+------------+-------------+
-- | CMP-202605-0001  | 2026-05-26     | CUST-0001 | INV-202605-0001 | EMP-0001          | product_quality | high     | 2 mouse tidak terdeteksi | 2026-05-28 | closed      |
-- | CMP-202605-0002  | 2026-05-27     | CUST-0002 | INV-202605-0002 | EMP-0003          | delivery        | medium   | Kiriman kopi terlambat   | 2026-06-01 | in_progress |
-- | CMP-202605-0003  | 2026-05-27     | CUST-0004 | INV-202605-0005 | EMP-0002          | billing         | high     | Faktur ganda untuk SO    | 2026-05-29 | resolved    |
-- | CMP-202605-0004  | 2026-05-12     | CUST-0003 | (kosong)        | EMP-0004          | service         | low      | Kasir kurang ramah       | 2026-05-22 | closed      |
-- | CMP-202605-0005  | 2026-05-29     | CUST-0001 | (kosong)        | (kosong)          | other           | low      | Minta katalog furnitur   | 2026-06-08 | open        |
-- +------------------+----------------+-----------+-----------------+-------------------+-----------------+----------+--------------------------+------------+-------------+
--
-- Tabel referensi contoh data (customer_complaint_item):
--
-- +--------------------+---------+-------------+-----------------------------------------------------------+------------------+
-- | customer_complaint | line_no | action_date | action_taken                                              | next_action_date |
-- +--------------------+---------+-------------+-----------------------------------------------------------+------------------+
-- | CMP-202605-0001    |       1 | 2026-05-26  | Minta foto dan nomor seri unit yang rusak                 | 2026-05-27       |
-- | CMP-202605-0001    |       2 | 2026-05-27  | Kirim 2 unit pengganti dari WH-JKT-01, unit rusak diretur | 2026-05-29       |
-- | CMP-202605-0001    |       3 | 2026-05-29  | Telepon konfirmasi kepuasan                               | (kosong)         |
-- | CMP-202605-0002    |       1 | 2026-05-27  | Cek DO dan jadwal armada WH-SBY-01                        | 2026-05-29       |
-- | CMP-202605-0002    |       2 | 2026-05-29  | Tawarkan gratis ongkir order berikutnya                   | 2026-05-31       |
-- | CMP-202605-0003    |       1 | 2026-05-28  | Batalkan INV-202605-0005, tagih INV-202605-0003           | 2026-06-04       |
-- | CMP-202605-0004    |       1 | 2026-05-13  | Pembinaan kasir, tambah kasir jam sibuk                   | 2026-05-14       |
-- | CMP-202605-0004    |       2 | 2026-05-14  | Telepon customer untuk meminta maaf                       | (kosong)         |
-- +--------------------+---------+-------------+-----------------------------------------------------------+------------------+
--
-- CMP-202605-0001 selesai dalam 1 hari (resolved_at 2026-05-27 sebelum
-- due_date 2026-05-28); dua unit yang rusak ditarik lewat sales_return agar
-- stok dan piutang ikut terkoreksi. CMP-202605-0003: SO-202605-0003 tertagih
-- dua kali (INV-202605-0003 dan INV-202605-0005); faktur ganda dibatalkan dan
-- keluhan otomatis closed pada 2026-06-04 bila customer tidak menanggapi.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. due_date dihitung aplikasi dari priority saat keluhan disimpan. Bila
--    priority dinaikkan, due_date dihitung ulang dari complaint_date; hari
--    libur (master holiday) boleh dilewati bila SLA dihitung dalam hari kerja.
-- 2. Aturan due_date >= complaint_date dan "resolved_at wajib diisi untuk
--    status resolved dan closed" melibatkan dua kolom; validasi di aplikasi.
-- 3. Tindak lanjut dicatat sebagai baris baru, tidak menimpa baris lama, agar
--    riwayat penanganan terbaca utuh. Hapus keluhan hanya bila salah input;
--    tindak lanjutnya ikut terhapus karena fk_customer_complaint_item_header
--    memakai ON DELETE CASCADE.
-- 4. Penggantian barang, retur dan nota kredit tidak dicatat di tabel ini:
--    buat dokumennya (sales_return) dan sebutkan nomornya di action_taken.
-- 5. Laporan SLA: persentase keluhan dengan resolved_at <= due_date per bulan
--    dan per complaint_type; keluhan open atau in_progress yang due_date-nya
--    lewat ditampilkan di dashboard (idx_customer_complaint_status_due).
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
