-- ============================================================================
-- DOCUMENT TYPE TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master tipe dokumen transaksi dengan prefix, format penomoran,
--              periode reset nomor urut dan kebutuhan approval berjenjang.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel document_type dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              document_type: di katalog ini 1 foreign key, di tabel
--              approval_request. Skrip ini tidak membuatnya kembali. Di
--              database berisi data, jangan jalankan ulang skrip ini; ubah
--              tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS document_type CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: document_type
-- Description: Jenis dokumen per modul beserta aturan nomor dan approval-nya
-- ----------------------------------------------------------------------------
CREATE TABLE document_type (
    document_type_id   VARCHAR(36) PRIMARY KEY,
    document_type_code VARCHAR(20) NOT NULL,
    document_type_name VARCHAR(100) NOT NULL,
    module_code        VARCHAR(20) NOT NULL,
    source_table       VARCHAR(50) NOT NULL,
    prefix             VARCHAR(10) NOT NULL,
    number_format      VARCHAR(50) NOT NULL DEFAULT '{PREFIX}-{YYYY}{MM}-{NNNN}',
    reset_period       VARCHAR(20) NOT NULL DEFAULT 'monthly',
    requires_approval  BOOLEAN NOT NULL DEFAULT FALSE,
    approval_levels    INTEGER NOT NULL DEFAULT 0,
    is_active          BOOLEAN NOT NULL DEFAULT TRUE,
    created_at         TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by         VARCHAR(70),
    updated_at         TIMESTAMP,
    updated_by         VARCHAR(70),

    CONSTRAINT uq_document_type_code UNIQUE (document_type_code),
    CONSTRAINT uq_document_type_prefix UNIQUE (prefix),
    CONSTRAINT chk_document_type_module CHECK (module_code IN ('sales', 'purchase', 'inventory', 'finance', 'hr', 'production', 'pos', 'asset', 'project', 'crm')),
    CONSTRAINT chk_document_type_reset_period CHECK (reset_period IN ('never', 'yearly', 'monthly')),
    CONSTRAINT chk_document_type_approval_levels CHECK (approval_levels >= 0)
);

CREATE INDEX idx_document_type_module ON document_type(module_code);
CREATE INDEX idx_document_type_name ON document_type(document_type_name);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   document_type_code : kode tipe dokumen, unik dan tetap (QUO, SO, PO);
--                        dipakai kode program dan approval_request
--   module_code        : modul pemilik dokumen (sales, purchase, inventory,
--                        finance, hr, ...), untuk menu dan hak akses
--   source_table       : tabel header tempat dokumen disimpan (quotation,
--                        purchase_order)
--   prefix             : awalan nomor dokumen, unik agar nomor dua tipe
--                        dokumen tidak pernah sama
--   number_format      : pola nomor: {PREFIX}, {YYYY} tahun, {MM} bulan,
--                        {NNNN} nomor urut 4 digit dengan nol di depan
--   reset_period       : kapan nomor urut kembali ke 0001: monthly (tiap
--                        bulan), yearly (tiap tahun) atau never
--   requires_approval  : TRUE berarti dokumen harus lewat approval_request
--                        sebelum boleh diproses lebih lanjut
--   approval_levels    : jumlah level persetujuan (approval_step.level_no 1
--                        sampai nilai ini); 0 bila tanpa approval
--
-- Tabel referensi contoh data:
--
-- +--------------------+----------------------+-------------+------------------+--------+--------------+-------------------+-----------------+
-- | document_type_code | document_type_name   | module_code | source_table     | prefix | reset_period | requires_approval | approval_levels |
-- +--------------------+----------------------+-------------+------------------+--------+--------------+-------------------+-----------------+
-- | QUO                | Penawaran Harga      | sales       | quotation        | QUO    | monthly      | false             |               0 |
-- | SO                 | Sales Order          | sales       | sales_order      | SO     | monthly      | false             |               0 |
-- | INV                | Faktur Penjualan     | sales       | sales_invoice    | INV    | monthly      | false             |               0 |
-- | PO                 | Purchase Order       | purchase    | purchase_order   | PO     | monthly      | true              |               2 |
-- | GRN                | Penerimaan Barang    | purchase    | goods_receipt    | GRN    | monthly      | false             |               0 |
-- | SADJ               | Penyesuaian Stok     | inventory   | stock_adjustment | SADJ   | monthly      | true              |               1 |
-- | PAY                | Pembayaran Kas/Bank  | finance     | cash_payment     | PAY    | monthly      | true              |               2 |
-- | JV                 | Jurnal Umum          | finance     | journal_entry    | JV     | monthly      | false             |               0 |
-- | EXP                | Klaim Biaya Karyawan | hr          | expense_claim    | EXP    | monthly      | true              |               2 |
-- | LV                 | Pengajuan Cuti       | hr          | leave_request    | LV     | monthly      | true              |               1 |
-- +--------------------+----------------------+-------------+------------------+--------+--------------+-------------------+-----------------+
--
-- Semua baris memakai number_format default '{PREFIX}-{YYYY}{MM}-{NNNN}':
-- PO pertama bulan Mei 2026 bernomor PO-202605-0001, yang berikutnya
-- PO-202605-0002, dan nomor Juni 2026 mulai lagi dari PO-202606-0001.
-- Seed lengkap berisi semua prefix dokumen transaksi (DO, SRT, PINV, PRT,
-- SIN, SOUT, STF, RCV, PYR, BOM, MO, WO, QC, ...); tabel di atas hanya
-- contohnya.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Nomor urut diambil dari tabel counter terpisah, kunci (document_type_id,
--    periode), yang dikunci dengan SELECT ... FOR UPDATE di transaksi yang
--    sama dengan INSERT dokumen; jangan memakai MAX(nomor) + 1, karena dua
--    user yang menyimpan bersamaan akan mendapat nomor yang sama.
-- 2. Nomor yang sudah terpakai tidak dipakai ulang, juga bila dokumennya
--    dibatalkan: status dokumen menjadi cancelled dan nomornya tetap
--    tercatat, agar auditor tidak menemukan nomor yang hilang.
-- 3. {NNNN} membatasi 9999 dokumen per periode reset; tipe dokumen yang
--    lebih ramai (struk POS) memakai pola dengan {NNNNN} (5 digit) atau
--    counter per cabang, dan panjang nomor tetap muat di VARCHAR(20).
-- 4. Mengubah prefix atau number_format hanya berlaku untuk dokumen baru;
--    nomor dokumen lama tidak pernah dibentuk ulang. Setelah prefix diganti,
--    prefix lama jangan dipakai tipe dokumen lain selama dokumen lamanya
--    masih ada.
-- 5. requires_approval dan approval_levels dibaca saat dokumen diajukan;
--    mengubahnya tidak mengubah approval_request yang sedang berjalan.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
