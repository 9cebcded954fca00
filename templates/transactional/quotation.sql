-- ============================================================================
-- QUOTATION TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Penawaran harga (quotation) ke customer: header berisi customer,
--              masa berlaku, mata uang dan total; item berisi produk, qty,
--              harga, diskon dan PPN per baris.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel quotation dan quotation_item
--              dan diam-diam menghapus foreign key (dan view) tabel lain yang
--              merujuk ke keduanya: di katalog ini 1 foreign key, di tabel
--              sales_order. Skrip ini tidak membuatnya kembali. Di database
--              berisi data, jangan jalankan ulang skrip ini; ubah tabel dengan
--              ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master customer, employee, product dan uom harus sudah
-- ada sebelum script ini dijalankan; quotation dibuat sebelum quotation_item.
-- Urutan insert: header quotation lebih dulu, lalu baris quotation_item.
-- Menghapus quotation ikut menghapus semua itemnya (CASCADE); master yang
-- masih dipakai penawaran tidak bisa dihapus (RESTRICT), nonaktifkan saja.
-- currency_code disimpan sebagai kode (IDR, USD) dan tidak diberi foreign key:
-- isinya diisi aplikasi dari master currency.
--
-- Relasi quotation:
--   customer_id → customer.customer_id (RESTRICT, NOT NULL)
--   sales_employee_id → employee.employee_id (RESTRICT, nullable)
--
-- Relasi quotation_item:
--   quotation_id → quotation.quotation_id (CASCADE, NOT NULL)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS quotation_item CASCADE;
DROP TABLE IF EXISTS quotation CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: quotation (HEADER)
-- Description: Header penawaran harga ke customer
-- ----------------------------------------------------------------------------
CREATE TABLE quotation (
    quotation_id      VARCHAR(36) PRIMARY KEY,
    quotation_number  VARCHAR(20) NOT NULL,
    quotation_date    DATE NOT NULL DEFAULT CURRENT_DATE,
    valid_until       DATE NOT NULL,
    customer_id       VARCHAR(36) NOT NULL,
    sales_employee_id VARCHAR(36),
    currency_code     VARCHAR(10) NOT NULL DEFAULT 'IDR',
    exchange_rate     NUMERIC(15,4) NOT NULL DEFAULT 1,
    payment_term_days INTEGER NOT NULL DEFAULT 30,
    subtotal          NUMERIC(15,2) NOT NULL DEFAULT 0,
    discount_amount   NUMERIC(15,2) NOT NULL DEFAULT 0,
    tax_amount        NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_amount      NUMERIC(15,2) NOT NULL DEFAULT 0,
    status            VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes             VARCHAR(255),
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT uq_quotation_number UNIQUE (quotation_number),
    CONSTRAINT chk_quotation_exchange_rate CHECK (exchange_rate > 0),
    CONSTRAINT chk_quotation_payment_term CHECK (payment_term_days >= 0),
    CONSTRAINT chk_quotation_total_amount CHECK (total_amount >= 0),
    CONSTRAINT chk_quotation_status CHECK (status IN ('draft', 'sent', 'accepted', 'rejected', 'expired')),

    CONSTRAINT fk_quotation_customer FOREIGN KEY (customer_id)
        REFERENCES customer(customer_id) ON DELETE RESTRICT,
    CONSTRAINT fk_quotation_sales_employee FOREIGN KEY (sales_employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_quotation_customer ON quotation(customer_id);
CREATE INDEX idx_quotation_sales_employee ON quotation(sales_employee_id);
CREATE INDEX idx_quotation_date ON quotation(quotation_date);
CREATE INDEX idx_quotation_valid_until ON quotation(valid_until);
CREATE INDEX idx_quotation_status ON quotation(status);

-- ----------------------------------------------------------------------------
-- Table: quotation_item (DETAIL)
-- Description: Baris produk yang ditawarkan dalam satu quotation
-- ----------------------------------------------------------------------------
CREATE TABLE quotation_item (
    quotation_item_id VARCHAR(36) PRIMARY KEY,
    quotation_id      VARCHAR(36) NOT NULL,
    line_no           INTEGER NOT NULL,
    product_id        VARCHAR(36) NOT NULL,
    description       VARCHAR(255),
    quantity          NUMERIC(15,2) NOT NULL,
    uom_id            VARCHAR(36) NOT NULL,
    unit_price        NUMERIC(15,2) NOT NULL DEFAULT 0,
    discount_percent  NUMERIC(5,2) NOT NULL DEFAULT 0,
    tax_percent       NUMERIC(5,2) NOT NULL DEFAULT 0,
    line_total        NUMERIC(15,2) NOT NULL DEFAULT 0,
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT uq_quotation_item_line UNIQUE (quotation_id, line_no),
    CONSTRAINT chk_quotation_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_quotation_item_quantity CHECK (quantity > 0),
    CONSTRAINT chk_quotation_item_unit_price CHECK (unit_price >= 0),
    CONSTRAINT chk_quotation_item_discount CHECK (discount_percent >= 0 AND discount_percent <= 100),

    CONSTRAINT fk_quotation_item_header FOREIGN KEY (quotation_id)
        REFERENCES quotation(quotation_id) ON DELETE CASCADE,
    CONSTRAINT fk_quotation_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_quotation_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_quotation_item_product ON quotation_item(product_id);
CREATE INDEX idx_quotation_item_uom ON quotation_item(uom_id);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama quotation:
--   quotation_number  : nomor penawaran, format QUO-YYYYMM-NNNN, unik; dibuat
--                       aplikasi saat status pertama kali disimpan
--   valid_until       : batas berlaku harga; lewat tanggal ini status expired
--   sales_employee_id : sales yang menangani; kosong untuk permintaan yang
--                       masuk lewat website dan belum dibagikan ke sales
--   currency_code     : mata uang penawaran (kode dari master currency);
--                       exchange_rate = kurs ke IDR saat penawaran dibuat
--   payment_term_days : termin pembayaran yang ditawarkan, dalam hari
--   subtotal          : jumlah line_total semua item
--   discount_amount   : diskon tambahan di level header (nominal)
--   tax_amount        : PPN atas (subtotal - discount_amount)
--   total_amount      : subtotal - discount_amount + tax_amount
--
-- Penjelasan kolom utama quotation_item:
--   quantity, uom_id  : jumlah dan satuan yang ditawarkan; boleh BOX walau
--                       satuan dasar produk PCS
--   unit_price        : harga per satuan uom_id, sebelum diskon dan pajak
--   discount_percent  : diskon baris dalam persen (0 - 100)
--   tax_percent       : tarif PPN yang berlaku saat penawaran (11.00)
--   line_total        : quantity x unit_price x (1 - discount_percent / 100)
--
-- Status workflow (header):
--   draft    → masih disusun sales, semua kolom boleh diubah atau dihapus
--   sent     → sudah dikirim ke customer; harga dan item dikunci
--   accepted → disetujui customer; boleh dikonversi menjadi sales_order
--   rejected → ditolak customer; alasan dicatat di notes
--   expired  → melewati valid_until tanpa jawaban dari customer
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   customer : CUST-0001, CUST-0002, CUST-0003, CUST-0004
--   employee : EMP-0001
--   product  : SKU-ATK-0001, SKU-ATK-0002, SKU-ELK-0001, SKU-ELK-0002,
--              SKU-MKN-0001, SKU-FRN-0001
--   uom      : PCS, BOX
--   currency : IDR (ditulis sebagai kode di currency_code, tanpa foreign key)
--
-- Tabel referensi contoh data (quotation):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +------------------+----------------+-------------+-----------+----------------+------------+-----------------+------------+--------------+----------+
-- | quotation_number | quotation_date | valid_until | customer  | sales_employee | subtotal   | discount_amount | tax_amount | total_amount | status   |
-- +------------------+----------------+-------------+-----------+----------------+------------+-----------------+------------+--------------+----------+
-- | QUO-202605-0001  | 2026-05-04     | 2026-06-03  | CUST-0001 | EMP-0001       | 7247500.00 |            0.00 |  797225.00 |   8044725.00 | accepted |
-- | QUO-202605-0002  | 2026-05-11     | 2026-06-10  | CUST-0002 | EMP-0001       | 2000000.00 |            0.00 |  220000.00 |   2220000.00 | sent     |
-- | QUO-202605-0003  | 2026-05-18     | 2026-06-17  | CUST-0001 | (kosong)       |  450000.00 |            0.00 |   49500.00 |    499500.00 | draft    |
-- | QUO-202605-0004  | 2026-05-06     | 2026-05-20  | CUST-0004 | EMP-0001       | 1560000.00 |            0.00 |  171600.00 |   1731600.00 | rejected |
-- | QUO-202605-0005  | 2026-05-02     | 2026-05-16  | CUST-0003 | EMP-0001       | 3700000.00 |       200000.00 |  385000.00 |   3885000.00 | expired  |
-- +------------------+----------------+-------------+-----------+----------------+------------+-----------------+------------+--------------+----------+
--
-- Tabel referensi contoh data (quotation_item):
--
-- +-----------------+---------+--------------+----------+-----+------------+------------------+------------+
-- | quotation       | line_no | product      | quantity | uom | unit_price | discount_percent | line_total |
-- +-----------------+---------+--------------+----------+-----+------------+------------------+------------+
-- | QUO-202605-0001 |       1 | SKU-ATK-0001 |    20.00 | BOX |  250000.00 |             5.00 | 4750000.00 |
-- | QUO-202605-0001 |       2 | SKU-ELK-0001 |    15.00 | PCS |  185000.00 |            10.00 | 2497500.00 |
-- | QUO-202605-0002 |       1 | SKU-ATK-0002 |    10.00 | BOX |  110000.00 |             0.00 | 1100000.00 |
-- | QUO-202605-0002 |       2 | SKU-ELK-0002 |     4.00 | PCS |  225000.00 |             0.00 |  900000.00 |
-- | QUO-202605-0003 |       1 | SKU-ATK-0002 |    50.00 | PCS |   10000.00 |            10.00 |  450000.00 |
-- | QUO-202605-0004 |       1 | SKU-MKN-0001 |    24.00 | PCS |   65000.00 |             0.00 | 1560000.00 |
-- | QUO-202605-0005 |       1 | SKU-FRN-0001 |     2.00 | PCS | 1850000.00 |             0.00 | 3700000.00 |
-- +-----------------+---------+--------------+----------+-----+------------+------------------+------------+
--
-- Semua baris memakai tax_percent 11.00 (PPN 11%).
--
-- Perhitungan QUO-202605-0001: subtotal 4750000.00 + 2497500.00 = 7247500.00;
-- PPN 11% x 7247500.00 = 797225.00; total_amount = 8044725.00.
-- Perhitungan QUO-202605-0005: subtotal 3700000.00 - diskon header 200000.00
-- = 3500000.00; PPN 11% = 385000.00; total_amount = 3885000.00.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. subtotal, tax_amount dan total_amount adalah nilai turunan dari item;
--    hitung ulang di aplikasi (atau trigger) setiap kali item berubah, dalam
--    satu transaksi database bersama perubahan item.
-- 2. Hapus quotation hanya selama status draft; item ikut terhapus karena
--    fk_quotation_item_header memakai ON DELETE CASCADE. Setelah sent,
--    jangan hapus: ubah status menjadi rejected atau expired.
-- 3. Harga, diskon dan tax_percent disalin ke item saat penawaran dibuat,
--    sehingga perubahan harga master product tidak mengubah penawaran lama.
-- 4. Quotation accepted menjadi dasar sales_order (sales_order.quotation_id);
--    satu quotation sebaiknya hanya dikonversi satu kali.
-- 5. Aturan valid_until >= quotation_date tidak bisa ditulis sebagai CHECK
--    satu kolom; validasi di aplikasi sebelum menyimpan.
-- 6. Job harian mengubah status sent menjadi expired bila valid_until lewat.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
