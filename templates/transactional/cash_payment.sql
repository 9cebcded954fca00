-- ============================================================================
-- CASH PAYMENT TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Pengeluaran kas dan bank (bukti kas keluar): header berisi
--              supplier, metode pembayaran, akun kas/bank sumber, persetujuan
--              dan total; item berisi alokasi pembayaran ke faktur pembelian
--              atau ke akun beban beserta PPh yang dipotong.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel cash_payment dan
--              cash_payment_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini tidak
--              ada, tetapi tabel Anda sendiri bisa saja. Di database berisi
--              data, jangan jalankan ulang skrip ini; ubah tabel dengan ALTER
--              TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master supplier dan payment_method serta tabel
-- purchase_invoice harus sudah ada sebelum script ini dijalankan; cash_payment
-- dibuat sebelum cash_payment_item. Urutan insert: header cash_payment lebih
-- dulu, lalu baris alokasinya. Menghapus cash_payment ikut menghapus semua
-- itemnya (CASCADE); supplier, metode pembayaran dan faktur yang sudah dibayar
-- tidak bisa dihapus (RESTRICT).
-- supplier_id dan purchase_invoice_id boleh kosong: reimbursement karyawan,
-- biaya tanpa faktur, setoran pajak dan setoran kas ke bank tidak punya
-- supplier maupun faktur pembelian. currency_code, account_code dan tax_code
-- disimpan sebagai kode (IDR, 1-1200, PPH23) tanpa foreign key; isinya diisi
-- aplikasi dari master currency, chart_of_accounts dan tax.
--
-- Relasi cash_payment:
--   supplier_id → supplier.supplier_id (RESTRICT, nullable)
--   payment_method_id → payment_method.payment_method_id (RESTRICT, NOT NULL)
--
-- Relasi cash_payment_item:
--   cash_payment_id → cash_payment.cash_payment_id (CASCADE, NOT NULL)
--   purchase_invoice_id → purchase_invoice.purchase_invoice_id (RESTRICT, nullable)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS cash_payment_item CASCADE;
DROP TABLE IF EXISTS cash_payment CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: cash_payment (HEADER)
-- Description: Header bukti pengeluaran kas atau bank
-- ----------------------------------------------------------------------------
CREATE TABLE cash_payment (
    cash_payment_id   VARCHAR(36) PRIMARY KEY,
    payment_number    VARCHAR(20) NOT NULL,
    payment_date      DATE NOT NULL DEFAULT CURRENT_DATE,
    supplier_id       VARCHAR(36),
    payment_method_id VARCHAR(36) NOT NULL,
    reference_number  VARCHAR(50),
    account_code      VARCHAR(20) NOT NULL,
    currency_code     VARCHAR(10) NOT NULL DEFAULT 'IDR',
    exchange_rate     NUMERIC(15,4) NOT NULL DEFAULT 1,
    total_amount      NUMERIC(15,2) NOT NULL DEFAULT 0,
    status            VARCHAR(20) NOT NULL DEFAULT 'draft',
    approved_by       VARCHAR(70),
    notes             VARCHAR(255),
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT uq_cash_payment_number UNIQUE (payment_number),
    CONSTRAINT chk_cash_payment_exchange_rate CHECK (exchange_rate > 0),
    CONSTRAINT chk_cash_payment_total_amount CHECK (total_amount >= 0),
    CONSTRAINT chk_cash_payment_status CHECK (status IN ('draft', 'approved', 'posted', 'cancelled')),

    CONSTRAINT fk_cash_payment_supplier FOREIGN KEY (supplier_id)
        REFERENCES supplier(supplier_id) ON DELETE RESTRICT,
    CONSTRAINT fk_cash_payment_payment_method FOREIGN KEY (payment_method_id)
        REFERENCES payment_method(payment_method_id) ON DELETE RESTRICT
);

CREATE INDEX idx_cash_payment_supplier ON cash_payment(supplier_id);
CREATE INDEX idx_cash_payment_payment_method ON cash_payment(payment_method_id);
CREATE INDEX idx_cash_payment_date ON cash_payment(payment_date);
CREATE INDEX idx_cash_payment_status ON cash_payment(status);
CREATE INDEX idx_cash_payment_reference ON cash_payment(reference_number);
CREATE INDEX idx_cash_payment_account_date ON cash_payment(account_code, payment_date);

-- ----------------------------------------------------------------------------
-- Table: cash_payment_item (DETAIL)
-- Description: Alokasi pembayaran ke faktur pembelian atau ke akun beban
-- ----------------------------------------------------------------------------
CREATE TABLE cash_payment_item (
    cash_payment_item_id VARCHAR(36) PRIMARY KEY,
    cash_payment_id      VARCHAR(36) NOT NULL,
    line_no              INTEGER NOT NULL,
    purchase_invoice_id  VARCHAR(36),
    account_code         VARCHAR(20) NOT NULL,
    description          VARCHAR(255),
    amount               NUMERIC(15,2) NOT NULL,
    tax_code             VARCHAR(20),
    tax_base_amount      NUMERIC(15,2) NOT NULL DEFAULT 0,
    tax_percent          NUMERIC(5,2) NOT NULL DEFAULT 0,
    withholding_amount   NUMERIC(15,2) NOT NULL DEFAULT 0,
    created_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by           VARCHAR(70),
    updated_at           TIMESTAMP,
    updated_by           VARCHAR(70),

    CONSTRAINT uq_cash_payment_item_line UNIQUE (cash_payment_id, line_no),
    CONSTRAINT chk_cash_payment_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_cash_payment_item_amount CHECK (amount > 0),
    CONSTRAINT chk_cash_payment_item_tax_percent CHECK (tax_percent >= 0 AND tax_percent <= 100),
    CONSTRAINT chk_cash_payment_item_withholding CHECK (withholding_amount >= 0),

    CONSTRAINT fk_cash_payment_item_header FOREIGN KEY (cash_payment_id)
        REFERENCES cash_payment(cash_payment_id) ON DELETE CASCADE,
    CONSTRAINT fk_cash_payment_item_purchase_invoice FOREIGN KEY (purchase_invoice_id)
        REFERENCES purchase_invoice(purchase_invoice_id) ON DELETE RESTRICT
);

CREATE INDEX idx_cash_payment_item_purchase_invoice ON cash_payment_item(purchase_invoice_id);
CREATE INDEX idx_cash_payment_item_account ON cash_payment_item(account_code);
CREATE INDEX idx_cash_payment_item_tax_code ON cash_payment_item(tax_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama cash_payment:
--   payment_number      : nomor bukti kas/bank keluar, format PAY-YYYYMM-NNNN,
--                         unik
--   payment_date        : tanggal uang keluar (tanggal transfer atau tanggal
--                         kas dibayarkan)
--   supplier_id         : supplier yang dibayar; kosong untuk reimbursement
--                         karyawan, setoran pajak, setoran kas ke bank atau
--                         biaya tanpa supplier terdaftar
--   payment_method_id   : cara pembayaran (CASH, TRF-BCA, TRF-MANDIRI, ...)
--                         dari master payment_method
--   reference_number    : nomor referensi transfer, nomor cek/giro atau nomor
--                         bukti setor; kosong untuk pembayaran tunai
--   account_code        : akun kas/bank yang dikredit (1-1100 Kas, 1-1200 Bank
--                         BCA, 1-1210 Bank Mandiri)
--   currency_code       : mata uang pembayaran (kode dari master currency);
--                         exchange_rate = kurs ke IDR pada payment_date, 1
--                         untuk IDR
--   total_amount        : jumlah (amount - withholding_amount) semua item =
--                         uang yang keluar, dalam currency_code
--   approved_by         : username yang menyetujui pengeluaran; wajib terisi
--                         sebelum status approved dan tidak boleh sama dengan
--                         created_by
--
-- Penjelasan kolom utama cash_payment_item:
--   purchase_invoice_id : faktur pembelian yang dibayar baris ini; kosong bila
--                         pembayaran tidak berkaitan dengan faktur
--   account_code        : akun lawan yang didebit: 2-1100 Utang Usaha untuk
--                         pembayaran faktur, akun beban (6-1200, 6-1500, ...)
--                         untuk biaya langsung, akun bank untuk setoran kas
--   amount              : nominal bruto yang dialokasikan dan didebit ke
--                         account_code; selalu positif, mengurangi sisa utang
--                         faktur sebesar nilai ini
--   tax_code            : pajak yang dipotong dari pembayaran ini (PPH23,
--                         PPH42-SEWA dari master tax); kosong bila tanpa
--                         pemotongan
--   tax_base_amount     : dasar pemotongan: jumlah bruto jasa atau sewa tanpa
--                         PPN; 0 bila tanpa pemotongan
--   tax_percent         : tarif potong yang dipakai, disalin dari master tax
--                         (lebih tinggi untuk penerima tanpa NPWP)
--   withholding_amount  : tax_base_amount x tax_percent / 100; disetor ke
--                         negara lewat akun utang PPh, tidak dibayarkan ke
--                         supplier
--
-- Status workflow (header):
--   draft     → disiapkan staf finance; boleh diubah atau dihapus, belum ada
--               uang keluar
--   approved  → disetujui pejabat berwenang (approved_by); item dikunci dan
--               pembayaran siap ditransfer atau dibayar tunai
--   posted    → uang sudah keluar dan jurnal dibuat; sisa utang faktur
--               berkurang dan status faktur menjadi partially_paid atau paid
--   cancelled → dibatalkan sebelum uang keluar, atau setelah posted dengan
--               jurnal pembalik (misalnya transfer ditolak bank penerima)
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   supplier          : SUPP-0001, SUPP-0003, SUPP-0004
--   payment_method    : CASH, TRF-BCA, TRF-MANDIRI, GIRO-BCA
--   purchase_invoice  : PINV-202605-0001, PINV-202605-0002
--   currency          : IDR (ditulis sebagai kode di currency_code, tanpa
--                       foreign key)
--   chart_of_accounts : 1-1100, 1-1200, 1-1210, 2-1100, 2-1310, 6-1200,
--                       6-1500 (ditulis sebagai kode di account_code, tanpa
--                       foreign key)
--   tax               : PPH23 (ditulis sebagai kode di tax_code, tanpa foreign
--                       key)
--
-- Tabel referensi contoh data (cash_payment):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+--------------+-----------+----------------+------------------+--------------+--------------+-----------+-------------+
-- | payment_number  | payment_date | supplier  | payment_method | reference_number | account_code | total_amount | status    | approved_by |
-- +-----------------+--------------+-----------+----------------+------------------+--------------+--------------+-----------+-------------+
-- | PAY-202605-0001 | 2026-05-27   | SUPP-0001 | TRF-BCA        | BCA-2705-0112093 | 1-1200       |  24087000.00 | posted    | admin       |
-- | PAY-202605-0002 | 2026-05-26   | (kosong)  | TRF-BCA        | BCA-2605-0110457 | 1-1200       |   3170000.00 | posted    | admin       |
-- | PAY-202605-0003 | 2026-05-28   | SUPP-0004 | CASH           | (kosong)         | 1-1100       |    441000.00 | approved  | admin       |
-- | PAY-202605-0004 | 2026-05-29   | SUPP-0003 | TRF-MANDIRI    | (kosong)         | 1-1210       |   6993000.00 | draft     | (kosong)    |
-- | PAY-202605-0005 | 2026-05-21   | SUPP-0003 | TRF-MANDIRI    | (kosong)         | 1-1210       |   7459200.00 | cancelled | admin       |
-- | PAY-202605-0006 | 2026-05-29   | SUPP-0004 | GIRO-BCA       | BG-BCA-0417726   | 1-1200       |   1470000.00 | posted    | admin       |
-- | PAY-202605-0007 | 2026-05-30   | (kosong)  | CASH           | SLIP-BCA-3005-01 | 1-1100       |   2500000.00 | posted    | admin       |
-- +-----------------+--------------+-----------+----------------+------------------+--------------+--------------+-----------+-------------+
--
-- Semua contoh memakai currency_code IDR dan exchange_rate 1.0000.
--
-- Tabel referensi contoh data (cash_payment_item):
--
-- +-----------------+---------+------------------+--------------+-----------------------------------------------+-------------+----------+-----------------+-------------+--------------------+
-- | cash_payment    | line_no | purchase_invoice | account_code | description                                   | amount      | tax_code | tax_base_amount | tax_percent | withholding_amount |
-- +-----------------+---------+------------------+--------------+-----------------------------------------------+-------------+----------+-----------------+-------------+--------------------+
-- | PAY-202605-0001 |       1 | PINV-202605-0001 | 2-1100       | Pelunasan PINV-202605-0001                    | 24087000.00 | (kosong) |            0.00 |        0.00 |               0.00 |
-- | PAY-202605-0002 |       1 | (kosong)         | 6-1200       | Reimbursement EXP-202605-0001 (EMP-0001)      |  3170000.00 | (kosong) |            0.00 |        0.00 |               0.00 |
-- | PAY-202605-0003 |       1 | (kosong)         | 6-1500       | Servis AC ruang server, tanpa faktur          |   450000.00 | PPH23    |       450000.00 |        2.00 |            9000.00 |
-- | PAY-202605-0004 |       1 | PINV-202605-0002 | 2-1100       | Pelunasan PINV-202605-0002 setelah debit note |  6993000.00 | (kosong) |            0.00 |        0.00 |               0.00 |
-- | PAY-202605-0005 |       1 | PINV-202605-0002 | 2-1100       | Pelunasan PINV-202605-0002                    |  7459200.00 | (kosong) |            0.00 |        0.00 |               0.00 |
-- | PAY-202605-0006 |       1 | (kosong)         | 6-1500       | Jasa perawatan mesin produksi Mei             |  1500000.00 | PPH23    |      1500000.00 |        2.00 |           30000.00 |
-- | PAY-202605-0007 |       1 | (kosong)         | 1-1200       | Setoran kas kantor ke Bank BCA                |  2500000.00 | (kosong) |            0.00 |        0.00 |               0.00 |
-- +-----------------+---------+------------------+--------------+-----------------------------------------------+-------------+----------+-----------------+-------------+--------------------+
--
-- Alur dokumen: PAY-202605-0001 melunasi PINV-202605-0001 (24087000.00)
-- sehingga faktur paid. PAY-202605-0005 dibatalkan sebelum ditransfer karena
-- belum memperhitungkan debit note PRT-202605-0002 (466200.00); penggantinya
-- PAY-202605-0004 sebesar 7459200.00 - 466200.00 = 6993000.00 masih draft.
-- PAY-202605-0003 dan PAY-202605-0006 membayar jasa CV Teknik Servis Mandiri
-- dengan pemotongan PPh 23 2%, sehingga yang dibayar 441000.00 (450000.00
-- dikurangi 9000.00) dan 1470000.00 (1500000.00 dikurangi 30000.00). Giro
-- PAY-202605-0006 belum dicairkan vendor sampai akhir Mei, dan setoran kas
-- PAY-202605-0007 (Sabtu sore) baru dibukukan bank pada hari kerja berikutnya;
-- keduanya menjadi pos rekonsiliasi di BRC-202605-0001.
-- Jurnal PAY-202605-0001 saat posted: debit 2-1100 Utang Usaha 24087000.00,
-- kredit 1-1200 Bank BCA 24087000.00. Jurnal PAY-202605-0006: debit 6-1500
-- Beban Pemeliharaan 1500000.00, kredit 2-1310 Utang PPh 23 30000.00 dan
-- 1-1200 Bank BCA 1470000.00.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. total_amount adalah jumlah amount dikurangi withholding_amount semua
--    item; hitung ulang di aplikasi (atau trigger) dalam satu transaksi
--    database bersama perubahan item.
-- 2. Pemisahan tugas: pembuat (created_by), penyetuju (approved_by) dan yang
--    memposting sebaiknya orang berbeda. Batas nominal per penyetuju diatur di
--    modul approval, bukan di tabel ini.
-- 3. Alokasi ke satu faktur tidak boleh melebihi sisa utangnya (total faktur
--    dikurangi pembayaran posted lain); validasi di aplikasi dengan mengunci
--    baris purchase_invoice (SELECT ... FOR UPDATE) karena aturan lintas tabel
--    tidak bisa ditulis sebagai CHECK.
-- 4. Hapus pembayaran hanya selama status draft; item ikut terhapus karena
--    fk_cash_payment_item_header memakai ON DELETE CASCADE. Setelah approved
--    atau posted, batalkan dengan status cancelled.
-- 5. PPh yang dipotong dicatat di baris yang sama dengan tagihannya, bukan
--    sebagai baris bernilai negatif: amount tetap nilai bruto, dan jurnal saat
--    posted mendebit account_code sebesar amount, mengkredit akun utang PPh
--    kode pajaknya (sales_account_code di master tax, 2-1310 untuk PPH23)
--    sebesar withholding_amount dan mengkredit akun kas/bank sebesar
--    total_amount. Aturan lintas kolom
--    withholding_amount = tax_base_amount x tax_percent / 100 divalidasi di
--    aplikasi. Bukti potong dibuat lewat sistem DJP atas nama supplier; index
--    idx_cash_payment_item_tax_code melayani rekap pemotongan per masa pajak.
-- 6. Reimbursement karyawan (PAY-202605-0002) melunasi expense_claim: simpan
--    nomor PAY di expense_claim.payment_number agar klaim bisa ditelusuri
--    sampai ke mutasi bank.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
